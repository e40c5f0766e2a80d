// The garage screen as the player sees and touches it: the view with its four layouts (upgrades, customisation,
// crates, inventory) beside the car panel and the unlock panel, and the inputs that turn presses into garage events.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/navigation/navigation_manager.h"
#include "game/framework/ui_kit/gated_controls.h"
#include "game/garage/garage_controller.h"
#include "game/garage/garage_model.h"
#include "game/garage/showroom/car_panels.h"
#include "game/shell/currency_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Tessarine {

using eGarageLayout = GarageMode::eLayout;
using eCustomizationAction = GarageModeChangeCustomItemEvent::eCustomizationAction;

// The callbacks the inputs hand out to the views.
struct GarageCallbacks {
    using ChangeCustomMode = std::function<void(eCustomisation)>;
    using ChangeCustomItem = std::function<void(eCustomizationAction, eCustomisation, int)>;
    using SelectInventoryItem = std::function<void(eRewards)>;
    using Layout = std::function<void(eGarageLayout)>;
    using Upgrade = std::function<void(eCarUpgrade)>;
    using Crate = std::function<void(eCrate)>;
};

// ---- Car panel ----

// The garage's car panel: the showroom car with the previewed variants, its name and stars, and the star level-up
// controls (upgrade layout) or the equip and buy controls of the previewed variant (customise layout).
class GarageCarSelectView final : public platform::Component {
public:
    // First and later refreshes do the same work here, so the panel needs no separate opening
    // step.
    void BeforeFirstRefresh(const VehicleGameData& zData, const VehicleStarUpgradeState& zStar) {
        UpdateData(zData, zStar);
    }
    void RefreshView(const VehicleGameData& zData, const VehicleStarUpgradeState& zStar) { UpdateData(zData, zStar); }
    // GarageModeView calls this directly on every update with a garage state, so it runs far more
    // often than the car changes.
    void UpdateData(const VehicleGameData& zData, const VehicleStarUpgradeState& zStar);
    // Clears the car image and the showroom smoke; the next refresh rebuilds both.
    void AfterLastRefresh();
    // The screen turns the panel off for the crates and inventory layouts and on for the others.
    void SetActive(bool zActive);
    // This is the same callback the property buttons receive, so the kind passed to it is what
    // tells a star level-up from an engine upgrade.
    void SetCallback(GarageCallbacks::Upgrade zCallback) { m_callback = std::move(zCallback); }
    void SetChangeCustomItemCallback(GarageCallbacks::ChangeCustomItem zCallback) {
        // Shared with the customise layout, so a purchase from the panel and one from a tile pass
        // the same offline check in GarageModeInputs.
        m_customisationItemCallback = std::move(zCallback);
    }

    void OnLevelUpPressed();
    void OnSkipLevelUpPressed();
    void OnEquipPressed();
    void OnBuyPressed();
    // Binds its controls; a builder calls it again once it has set the fields.
    void Wire();
    void OnCreate() override { Wire(); }

    platform::Ref<platform::Node> m_container, m_navigationButtonsContainer;
    platform::Ref<platform::ui::RawImage> m_carDisplay;
    platform::Ref<platform::Node> m_upgradeContainer;
    platform::Ref<platform::ui::Button> m_levelUpButton, m_skipLevelUpButton;
    platform::Ref<platform::ui::Text> m_skipLevelUpLabel;
    platform::Ref<platform::Node> m_levelUpInfo;
    platform::Ref<platform::ui::Text> m_levelUpLabel;
    platform::Ref<platform::Node> m_customisationContainer;
    platform::Ref<platform::ui::Button> m_equipButton, m_buyButton;
    platform::Ref<CurrencyView> m_buyCostView;
    platform::Ref<platform::Node> m_lockedContainer;
    platform::Ref<CurrencyView> m_blueprintsRequirements;
    platform::Ref<platform::Node> m_installedContainer;  // says the previewed variant is the one on the car
    platform::Ref<platform::ui::Text> m_vehicleName;
    platform::Ref<StarLevelView> m_starLevelViewDisplay;
    platform::Ref<platform::Node> m_notificatioPin;

    void UpdateUpgradeContainer(const GarageModeState& zState, const VehicleStarUpgradeState& zStar);
    void UpdateCustomisationContainer(const GarageModeState& zState);

private:
    void UpdateStarLevel(const VehicleStarUpgradeState& zStar);
    void CustomItemPressed(eCustomizationAction zAction);

    // Both callbacks are empty until GarageModeInputs::Bind hands them out through the screen.
    GarageCallbacks::Upgrade m_callback;
    GarageCallbacks::ChangeCustomItem m_customisationItemCallback;
    eVehicle m_lastVehicleID = eVehicle::none;
};

// ---- Layouts ----

// One layout of the garage: its tab (which stays on screen), the tab's highlight and the hooks the view calls.
class GarageLayoutViewBase : public platform::Component {
public:
    // The screen compares this with the state's current layout to pick the active node, the
    // selected tab and the highlight. Each class must return its own fixed value; two layouts
    // sharing one would both be shown.
    virtual eGarageLayout Layout() const = 0;
    // Runs once, at the end of OnCreate, and is the place for a layout's own setup.
    virtual void CreateManual() {}
    // Called on all four layouts at each refresh of the screen, so it must work while its layout
    // is hidden and not rely on BeforeFirstRefresh having run.
    virtual void SetNotification() {}
    // Runs each time the layout becomes the current one, before its node is activated and before
    // the RefreshView of the same update.
    virtual void BeforeFirstRefresh() {}
    // Runs on each update of the fully active screen while this layout is the current one, so it
    // should stay cheap.
    virtual void RefreshView() {}
    // The counterpart of BeforeFirstRefresh: it runs once the next layout is on screen, or when
    // the screen closes. Content built for one showing is released here.
    virtual void AfterLastRefresh() {}

    // Can be null, when the toggle is not set or has no such child.
    platform::Node* SelectIcon();
    // Moves the tab without reporting it.
    void SetToggleSelected(bool zOn);
    // Hooks the toggle at the moment of the call, so m_layoutToggle has to be set before. A toggle
    // assigned afterwards would not report.
    void SetLayoutCallback(GarageCallbacks::Layout zCallback);
    // Receives the toggle's raw report, on or off, and passes on only a tab turned on by the
    // player.
    void OnLayoutSelected(bool zSelected);
    void OnCreate() override;

    // May be empty; the layout then works without a tab and never reports a choice.
    platform::Ref<platform::ui::Toggle> m_layoutToggle;
    platform::Ref<platform::Node> m_notificatioPin;  // on the tab

private:
    // True from a silent move of the tab until the toggle's report of it arrives.
    bool m_ignoreCallback = false;
    GarageCallbacks::Layout m_layoutCallback;
    // Cache filled by SelectIcon on first success.
    platform::Ref<platform::Node> m_selectIcon;
};

// One property upgrade: its bar, its parts and the upgrade, skip and maximum-level states.
class GarageUpgradeButton final : public platform::Component {
public:
    // Sets every container from the record alone and keeps nothing from it, so calling it again
    // with a new record is enough to redraw the button.
    void SetViewForState(const VehicleUpgradeState& zState);
    // Must run before the first press, as the kind is what the callback receives. The upgrade
    // layout does this in CreateManual.
    void Initialise(eCarUpgrade zKind) { m_upgradeID = zKind; }
    void SetCallback(GarageCallbacks::Upgrade zCallback) { m_upgradeCallback = std::move(zCallback); }
    eCarUpgrade UpgradeID() const { return m_upgradeID; }
    // Binds its controls; a builder calls it again once it has set the fields.
    void Wire();
    void OnCreate() override { Wire(); }

    platform::Ref<platform::ui::Text> m_upgradeNameLabel;
    platform::Ref<platform::ui::Slider> m_levelSlider;
    // Shown while the upgrade is idle and below its maximum level; m_upgradingContainer and
    // m_maxLevelContainer cover the other cases.
    platform::Ref<platform::Node> m_upgradeContainer;
    platform::Ref<platform::ui::Text> m_upgradeRequirementLabel;
    platform::Ref<platform::ui::Button> m_upgradeButton;
    // Exactly one of the ready and not-ready containers is on at a time. Missing parts, a maximum
    // level, a locked car or a running star upgrade all select not-ready.
    platform::Ref<platform::Node> m_upgradeNotReadyContainer, m_upgradeReadyContainer, m_upgradingContainer;
    platform::Ref<platform::ui::Button> m_skipUpgradeButton;
    platform::Ref<platform::ui::Text> m_upgradingLabel;
    // The gold price for finishing now, worked out from the seconds left and updated only while
    // the upgrade runs.
    platform::Ref<CurrencyView> m_costView;
    platform::Ref<platform::Node> m_maxLevelContainer;

private:
    void Pressed() const;
    GarageCallbacks::Upgrade m_upgradeCallback;
    // A real kind, not a none value, so a button that was never initialised acts as the engine's.
    eCarUpgrade m_upgradeID = eCarUpgrade::Engine;
};

// Matches the state's upgrade records to four fixed buttons by kind. It stores no record, so a
// change of car shows at the next refresh without further work.
class GarageUpgradeLayoutView final : public GarageLayoutViewBase {
public:
    eGarageLayout Layout() const override { return eGarageLayout::Upgrade; }
    void CreateManual() override;
    // Draws the buttons and the pin at once, ahead of the node being activated.
    void BeforeFirstRefresh() override;
    void RefreshView() override;
    void SetNotification() override;
    // Passes the callback to all four buttons; a button set after this call would have none.
    void SetUpgradeCallback(const GarageCallbacks::Upgrade& zCallback);
    // Null for a button that is not set and for a kind other than the four properties, so callers
    // must test the result.
    GarageUpgradeButton* GetUpgradeButton(eCarUpgrade zKind) const;

    platform::Ref<GarageUpgradeButton> m_upgradeEngineView, m_upgradeTiresView, m_upgradeWeightView,
        m_upgradeNitrousView;
    // Shown for a locked car: it takes the upgrade buttons' taps, as nothing else stops a locked car's upgrade.
    platform::Ref<platform::Node> m_lockedOverlay;
};

// Unlocking a locked car, with gold while its blueprints are short and with blueprints once they suffice.
class GarageUnlockCarView final : public platform::Component {
public:
    // Called even while the panel is hidden, because the screen decides its visibility separately.
    // The numbers are therefore current when the panel appears.
    void UpdateView(const VehicleUnlockState& zState);

    // Shown while blueprints are short; m_unlockBlueprintsContainer is always its opposite.
    platform::Ref<platform::Node> m_unlockGoldContainer;
    platform::Ref<CurrencyView> m_unlockGoldCostView;
    platform::Ref<platform::Node> m_unlockBlueprintsContainer;
    // Shows the owned and needed counts in both cases, so the player can see how many are missing.
    platform::Ref<platform::ui::Text> m_blueprintRequirement;
};

// ---- Customisation ----

// One tab of the customise layout.
class GarageCustomizationLayoutButton final : public platform::Component {
public:
    platform::ui::Button* LayoutButton() const { return m_layoutButton; }
    InteractivityObject* InteractiveObject() const { return m_interactivityObject; }
    platform::Node* SelectedObject() const { return m_selectedObject; }
    platform::Node* LockedObject() const { return m_lockedObject; }
    platform::Node* NotificationPin() const { return m_notificationPin; }

    platform::Ref<platform::ui::Button> m_layoutButton;
    platform::Ref<InteractivityObject> m_interactivityObject;
    platform::Ref<platform::Node> m_selectedObject, m_lockedObject, m_notificationPin;
};

// A tile's blueprint count.
class CustomizationUnlockRequirementView final : public platform::Component {
public:
    void SetText(int zOwned, int zNeeded);
    // This setter and the next two have empty bodies: callers may pass the values, but they change
    // nothing on the tile.
    void SetSlider(float) {}
    void SetIcon(Atlas::UIAtlas::eAtlases, std::string_view) {}
    void SetRequirementMet(bool) {}

    platform::Ref<platform::ui::Text> m_requirementText;
};

// One variant tile: its picture, the previewed, equipped, locked and buyable marks, and its price.
class CustomizationItemView final : public platform::Component {
public:
    // The tile receives its callback together with its record, so it needs no separate setup call
    // before it can be pressed.
    void BeforeFirstRefresh(const CustomItemStateBase& zState, GarageCallbacks::ChangeCustomItem zCallback);
    // Later refreshes go through the same drawing as the first but leave the callback as it is.
    void RefreshView(const CustomItemStateBase& zState) { Refresh(zState); }
    void Refresh(const CustomItemStateBase& zState);
    // Returns the stored answer without looking at the state, so it is false until the tile has
    // been given something else.
    bool IsAvailable() const { return m_isAvailable; }
    void DetermineActionOnPress(const CustomItemStateBase& zState);
    void OnItemPressed();
    // Binds its controls; a builder calls it again once it has set the fields.
    void Wire();
    void OnCreate() override { Wire(); }

    int ItemID = 0;
    platform::Ref<platform::ui::Button> m_itemButton;
    platform::Ref<Atlas::UISprite> m_itemIcon;
    platform::Ref<platform::Node> m_selectedContainer, m_lockedContainer;
    platform::Ref<CustomizationUnlockRequirementView> m_requirementView;
    platform::Ref<platform::Node> m_buyContainer;
    platform::Ref<CurrencyView> m_costView;
    platform::Ref<platform::Node> m_equippedContainer;

private:
    // The kind, and not just the variant, is needed for a press, since one tile class serves all
    // four kinds.
    eCustomisation m_customType = eCustomisation::None;
    GarageCallbacks::ChangeCustomItem m_callback;
    // OnItemPressed receives no state, so the action has to be settled beforehand and kept here.
    eCustomizationAction m_actionOnPress = eCustomizationAction::None;
    bool m_isAvailable = false;
};

// The tiles of the four kinds differ only in their record, which the tile reads through its base.
using CustomizationItemViewBase = CustomizationItemView;
using CustomizationRimItemView = CustomizationItemView;
using CustomizationLightingItemView = CustomizationItemView;
using CustomizationDecalItemView = CustomizationItemView;
using CustomizationSmokeItemView = CustomizationItemView;

// The horizontal list of one kind's tiles. The kinds differ only in their kind, so one class serves all four.
class CustomizationItemsScrollView final : public platform::Component {
public:
    eCustomisation Kind() const { return m_kind; }
    // The kind is data and not a subclass, so whoever sets up the list must assign it; until then
    // it is None.
    void SetKind(eCustomisation zKind) { m_kind = zKind; }
    // Empty, and not the layout hook of the same name: this class derives from Component and not
    // from GarageLayoutViewBase.
    void CreateManual() {}
    void BeforeFirstRefresh(const CustomItemList& zRecords);
    CustomizationItemView* GetView(const CustomItemStateBase& zRecord) const;
    void RefreshView(const CustomItemList& zRecords);
    bool IsAnyAvailable() const;
    // Tiles live for one showing only. They are deleted here, so pointers to them must not be kept
    // beyond this call.
    void AfterLastRefresh() { DeleteItems(); }
    void SetCallback(GarageCallbacks::ChangeCustomItem zCallback) { m_callback = std::move(zCallback); }
    // Has the same signature as the callback, so a tile's press can pass through the list with its
    // action, kind and variant intact.
    void OnItemPressed(eCustomizationAction zAction, eCustomisation zKind, int zVariant) const;
    CustomizationItemView& AddItem(const platform::Template& zTemplate);
    bool HasReachedRight() const;
    bool HasReachedLeft() const;
    bool CanScrollHorizontal() const;
    void SetActive(bool zOn);
    bool IsActive() const;
    void DeleteItems();
    void ResetPosition();
    platform::ui::ScrollRect* ItemsScrollRect() const { return m_itemScrollRect; }
    // Null means no list is held, which is not the same as a list with zero tiles. The pointer
    // leads into m_items, so it is good only while that optional keeps its value.
    const std::vector<platform::Ref<CustomizationItemView>>* Items() const { return m_items ? &*m_items : nullptr; }

    platform::Ref<platform::ui::ScrollRect> m_itemScrollRect;
    platform::Template m_itemTemplate;

private:
    eCustomisation m_kind = eCustomisation::None;
    // The optional separates "not built" from "built with no tiles".
    std::optional<std::vector<platform::Ref<CustomizationItemView>>> m_items;
    GarageCallbacks::ChangeCustomItem m_callback;
};

using GarageCustomizationItemsScrollView = CustomizationItemsScrollView;
using CustomizationRimItemsScrollView = CustomizationItemsScrollView;
using CustomizationLightingItemsScrollView = CustomizationItemsScrollView;
using CustomizationDecalItemsScrollView = CustomizationItemsScrollView;
using CustomizationSmokeItemsScrollView = CustomizationItemsScrollView;

// Holds one tab, one tile list and one press handler for each of the four kinds. A press reaches
// GarageModeInputs::OnCustomizationPressed through m_customizationCallback and becomes an event,
// so the chosen kind comes back by way of the garage state.
class GarageCustomizeLayoutView final : public GarageLayoutViewBase {
public:
    static constexpr int KINDS = 4;  // decals, rims, lighting, smoke: eCustomisation 0..3

    eGarageLayout Layout() const override { return eGarageLayout::Customise; }
    void CreateManual() override;
    void BeforeFirstRefresh() override;
    void RefreshView() override;
    // Overridden here, unlike in the upgrade and crates layouts, because the tile lists hold
    // content made for one showing.
    void AfterLastRefresh() override;
    void SetNotification() override;
    void SetCustomizationCallback(GarageCallbacks::ChangeCustomMode zCallback) {
        m_customizationCallback = std::move(zCallback);
    }
    // The car panel gets this callback as well, so tiles and panel controls share one handler.
    void SetChangeCustomItemCallback(const GarageCallbacks::ChangeCustomItem& zCallback);
    void OnRimsPressed() { TabPressed(eCustomisation::Rim); }
    // The name says paint, but the kind it selects is Lighting.
    void OnPaintPressed() { TabPressed(eCustomisation::Lighting); }
    void OnDecalsPressed() { TabPressed(eCustomisation::Decal); }
    void OnSmokePressed() { TabPressed(eCustomisation::Smoke); }
    CustomizationItemsScrollView* ListFor(eCustomisation zKind) const;

    platform::Ref<platform::Node> m_buttonsContainer;
    platform::Ref<GarageCustomizationLayoutButton> m_rimsButton, m_lightingButton, m_decalsButton, m_smokeButton;
    platform::Ref<Atlas::UISprite> m_leftBar, m_leftArrow, m_rightBar, m_rightArrow;
    platform::Ref<CustomizationItemsScrollView> m_rimsScrollView, m_lightingScrollView, m_decalsScrollView,
        m_smokesScrollView;
    platform::Ref<platform::Node> m_lockedScrollView;

    void SetActiveCustomization(eCustomisation zKind, const GarageModeState& zState);

private:
    // Const, as a press alters none of the layout's own fields and only reports the kind.
    void TabPressed(eCustomisation zKind) const;
    void RefreshScrollIndicators(eCustomisation zKind);
    void RefreshCustomization(eCustomisation zKind, const GarageModeState& zState);
    void UpdateButtonSelection(const GarageModeState& zState);

    GarageCallbacks::ChangeCustomMode m_customizationCallback;
    eCustomisation m_lastCustomization = eCustomisation::None;
    eVehicle m_lastVehicleID = eVehicle::none;
};

// ---- Crates and inventory ----

class GarageCrateButtonView final : public platform::Component {
public:
    // Takes the record by non-const reference, so it needs a real object: a temporary will not
    // compile, and callers should expect that the record may be written to.
    void UpdateView(CrateButtonState& zState);
    void SetCallback(GarageCallbacks::Crate zCallback) { m_callback = std::move(zCallback); }
    // The callback carries the crate and nothing else, so its receiver cannot tell from the
    // argument whether the open or the buy button was pressed.
    void OnCratePressed() const;
    // Binds its controls; a builder calls it again once it has set the fields.
    void Wire();
    void OnCreate() override { Wire(); }
    eCrate CrateID() const { return m_crateID; }

    platform::Ref<platform::ui::Button> m_openButton, m_buyButton;
    platform::Ref<platform::ui::Text> m_crateNameLabel;
    platform::Ref<Atlas::UISprite> m_crateIcon;
    platform::Ref<platform::ui::Text> m_timeLeftLabel, m_quantityLabel, m_costLabel;

private:
    // A real crate and not a none value, so until another is set CrateID answers regular.
    eCrate m_crateID = eCrate::regular;
    GarageCallbacks::Crate m_callback;
};

// Works on a fixed set of buttons instead of building tiles, which is why it has no
// AfterLastRefresh: there is nothing to delete when the layout is left.
class GarageCratesLayoutView final : public GarageLayoutViewBase {
public:
    eGarageLayout Layout() const override { return eGarageLayout::Crates; }
    void BeforeFirstRefresh() override;
    void RefreshView() override;
    void SetNotification() override;
    void SetCrateCallback(const GarageCallbacks::Crate& zCallback);

    std::array<platform::Ref<GarageCrateButtonView>, 5> m_crateButtons;  // regular .. legendary

private:
    void Refresh();
};

// A tile is given its record and callback once, when it is built, and is not redrawn afterwards.
class InventoryItemView final : public platform::Component {
public:
    void BeforeFirstRefresh(const InventoryItemState& zState, GarageCallbacks::SelectInventoryItem zCallback);
    // Empty: a changed quantity shows only when BeforeFirstRefresh is given a new record.
    void RefreshView() {}
    void OnButtonPressed() const;
    // Binds its controls; a builder calls it again once it has set the fields.
    void Wire();
    void OnCreate() override { Wire(); }

    platform::Ref<platform::ui::Button> m_itemButton;
    platform::Ref<platform::ui::Text> m_quantityLabel;
    platform::Ref<Atlas::UISprite> m_background, m_iconSprite;
    platform::Ref<platform::Node> m_largeIconContainer;
    platform::Ref<Atlas::UISprite> m_largeIconSprite;

private:
    // Identifies the reward to the callback, which looks up its name and description for the
    // alert.
    eRewards m_rewardID = eRewards::none;
    GarageCallbacks::SelectInventoryItem m_callback;
};

// Holds the tiles for one showing of the inventory, made from m_itemTemplate, and stands between
// them and the layout's callback.
class GarageInventoryItemsScrollView final : public platform::Component {
public:
    void BeforeFirstRefresh(const InventoryList& zRecords);
    InventoryItemView& AddItem(const platform::Template& zTemplate);
    void OnSelectItem(eRewards zReward) const;
    // Drops all tiles when the layout is left; the next opening starts again from the records.
    void AfterLastRefresh() { DeleteItems(); }
    void DeleteItems();
    void SetSelectItemCallback(GarageCallbacks::SelectInventoryItem zCallback) { m_callback = std::move(zCallback); }
    platform::ui::ScrollRect* ItemsScrollRect() const { return m_itemScrollRect; }
    // Null while no list is held, so test it before looping. As the pointer leads into m_items,
    // fetch it again after the tiles have been deleted.
    const std::vector<platform::Ref<InventoryItemView>>* Items() const { return m_items ? &*m_items : nullptr; }

    platform::Ref<platform::ui::ScrollRect> m_itemScrollRect;
    platform::Template m_itemTemplate;

private:
    std::optional<std::vector<platform::Ref<InventoryItemView>>> m_items;
    GarageCallbacks::SelectInventoryItem m_callback;
};

// Overrides only the first and last hooks and inherits the empty RefreshView, so its list is
// filled on opening and stays as it is until the layout is opened again.
class GarageInventoryLayoutView final : public GarageLayoutViewBase {
public:
    eGarageLayout Layout() const override { return eGarageLayout::Inventory; }
    void BeforeFirstRefresh() override;
    void AfterLastRefresh() override;
    void SetSelectInventoryItemCallback(GarageCallbacks::SelectInventoryItem zCallback);

    platform::Ref<GarageInventoryItemsScrollView> m_inventoryScrollView;
};

// ---- The screen ----

class GarageModeView final : public ModeBase {
public:
    eMode getMode() const override { return eMode::Garage; }
    // Must run before the first update, since the layouts have to be active once for their own
    // creation to take place.
    void PostCreate() override;
    // Opens the current layout, sets the tabs without reporting them and then draws the car.
    // Without a garage state it does nothing.
    void BeforeFirstUpdate() override;
    // Keeps the car panel current, even on updates where the layouts are not refreshed.
    void UpdateManual(float zRealDT, float zDT) override;
    void UpdateWhenFullyActive(float zRealDT, float zDT) override;
    // Closes the layout that is still open and forgets it, so the screen can be opened again from
    // the start.
    void AfterLastUpdate() override;

    // The inputs' fan-out.
    void SetUpgradeCallback(const GarageCallbacks::Upgrade& zCallback);
    // Each of these setters passes over a view that is not set, so the views must be assigned
    // before the callbacks are handed out.
    void SetCustomizationCallback(const GarageCallbacks::ChangeCustomMode& zCallback);
    void SetChangeCustomItemCallback(const GarageCallbacks::ChangeCustomItem& zCallback);
    void SetChangeSelectInventoryItemCallback(const GarageCallbacks::SelectInventoryItem& zCallback);
    void SetLayoutCallback(const GarageCallbacks::Layout& zCallback);
    void SetCrateCallback(const GarageCallbacks::Crate& zCallback);

    // Null for None and for a layout whose view is not set.
    GarageLayoutViewBase* LayoutView(eGarageLayout zLayout) const;

    platform::Ref<platform::ui::Text> m_headerTitle;
    // The screen tests this and the panel and layout references below before each use, so any of
    // them may be left empty.
    platform::Ref<GarageCarSelectView> m_carSelectView;
    platform::Ref<GarageUnlockCarView> m_unlockCarView;
    platform::Ref<GarageUpgradeLayoutView> m_upgradeLayoutView;
    platform::Ref<GarageCustomizeLayoutView> m_customizeLayoutView;
    platform::Ref<GarageCratesLayoutView> m_cratesLayoutView;
    platform::Ref<GarageInventoryLayoutView> m_inventoryLayoutView;

private:
    // Spots a change of layout or lock state, runs the hooks for it and then refreshes the open
    // layout.
    void UpdateView(const GarageModeState& zState);
    void UpdateCarView(const GarageModeState& zState);
    void SetToggleState(eGarageLayout zLayout);
    void FirstRefreshLayout(eGarageLayout zLayout);
    void SetActiveLayout(eGarageLayout zLayout);
    void SetActiveCarView(eGarageLayout zLayout);
    // Accepts None, in which case only the car panel is cleared.
    void AfterLastRefreshLayout(eGarageLayout zLayout);
    void RefreshLayout(eGarageLayout zLayout);
    // Returns plain pointers by value for a short loop; they are not meant to be stored.
    std::array<GarageLayoutViewBase*, 4> Layouts() const;

    // None while no layout is open. It is compared with the state's layout on each refresh, and a
    // difference is what triggers the first and last hooks.
    eGarageLayout m_lastLayout = eGarageLayout::None;
    // The lock state at the last refresh, kept so that unlocking the car while its layout is open
    // applies the visibility again.
    bool m_wasUnlocked = false;
};

// Binds every garage control once and turns presses into garage events, with the offline, running-timer and
// maximum-level checks made before an event is raised.
class GarageModeInputs final : public platform::Component {
public:
    // The members have no defaults, so create it with braces: Buttons{} makes all four null, and
    // Bind skips null buttons.
    struct Buttons {
        platform::ui::Button* nextCar;
        platform::ui::Button* previousCar;
        platform::ui::Button* unlockBlueprint;
        platform::ui::Button* unlockGold;
    };
    // Call it after the view's references and the layouts' toggles are set, because the callbacks
    // go only to what exists at that moment.
    void Bind(GarageModeView& zView, const Buttons& zButtons);
    // Public because the screen asks it too, to hide the unlock panel while offline.
    static bool IsOffline();

    static void OnNextCarPressed();
    static void OnPreviousCarPressed();
    // Serves the four properties and the star alike, and both starting and skipping, so every
    // upgrade press passes the same checks.
    static void OnUpgradePressed(eCarUpgrade zKind);
    static void OnCustomizationPressed(eCustomisation zKind);
    static void OnChangeCustomItemPressed(eCustomizationAction zAction, eCustomisation zKind, int zVariant);
    static void OnLayoutChangePressed(eGarageLayout zLayout);
    // The flag chooses the payment: false spends blueprints, true spends gold.
    static void OnUnlockBlueprintPressed() { UnlockPressed(false); }
    static void OnUnlockGoldPressed() { UnlockPressed(true); }
    static void OnCratePressed(eCrate zCrate);
    static void OnSelectInventoryItemPressed(eRewards zReward);

private:
    // Does the work of both unlock buttons, so the offline check and the lookup of the displayed
    // car exist once.
    static void UnlockPressed(bool zUseGold);
    platform::Ref<GarageModeView> m_garageMode;
};

}  // namespace Tessarine
