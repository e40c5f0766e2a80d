// The customise layout: its four tabs, the horizontal list of the current tab's variants with its scroll bumpers,
// and the locked overlay of a locked car.
#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/garage/screen/garage_screen.h"
#include "platform/ui/rect_transform.h"

namespace Tessarine {
namespace {

using ePin = Game::Notifications::eType;

// Scrolling can come to rest a hair away from 0 or 1, so a band of one hundredth counts as the
// end: 0.005 is at the left end, 0.02 is not.
constexpr float LEFT_END = 0.01f;  // normalised scroll positions that count as an end
constexpr float RIGHT_END = 0.99f;

Game::Notifications& Pins() { return Game::MetaData::Instance().Notification(); }

void Show(platform::Node* zNode, bool zShown) {
    if (zNode) zNode->SetActive(zShown);
}

// Used only in the log message for a missing tile. Any kind other than the first three reads as
// smoke.
const char* KindWord(eCustomisation zKind) {
    switch (zKind) {
        case eCustomisation::Rim: return "rim";
        case eCustomisation::Lighting: return "lighting";
        case eCustomisation::Decal: return "decal";
        default: return "smoke";
    }
}

// Returns null for a kind with no list. Callers dereference the result directly, so they must pass
// one of the four tab kinds.
const CustomItemList* RecordsOf(const GarageModeState& zState, eCustomisation zKind) {
    switch (zKind) {
        case eCustomisation::Rim: return &zState.RimsStates();
        case eCustomisation::Lighting: return &zState.LightingStates();
        case eCustomisation::Decal: return &zState.DecalsStates();
        case eCustomisation::Smoke: return &zState.SmokesStates();
        default: return nullptr;
    }
}

// Drawn over its siblings.
void MoveLast(platform::Node& zNode) {
    if (platform::Node* parent = zNode.Parent()) zNode.SetSiblingIndex(parent->ChildCount() - 1);
}

// The range test holds only while the four tab kinds stand together in the enum, with Decal first
// and Smoke last. A new kind has to go between them to count.
bool IsKind(eCustomisation zKind) { return zKind >= eCustomisation::Decal && zKind <= eCustomisation::Smoke; }

}  // namespace

// ---- Tiles ----

void CustomizationUnlockRequirementView::SetText(int zOwned, int zNeeded) {
    if (platform::ui::Text* text = m_requirementText) {
        text->SetText(fmt::format("{0}/{1}", Extensions::ToNumberString(zOwned), Extensions::ToNumberString(zNeeded)));
    }
}

void CustomizationItemView::Wire() {
    if (platform::ui::Button* button = m_itemButton) button->SetOnClick([this] { OnItemPressed(); });
}

// Called once for a new tile. Later updates go through the refresh and leave the callback as it
// is.
void CustomizationItemView::BeforeFirstRefresh(const CustomItemStateBase& zState,
                                               GarageCallbacks::ChangeCustomItem zCallback) {
    m_callback = std::move(zCallback);
    Refresh(zState);
}

void CustomizationItemView::Refresh(const CustomItemStateBase& zState) {
    // The id and kind are copied on every refresh, because a press sends these members and GetView
    // finds the tile by its id.
    ItemID = zState.ItemID;
    m_customType = zState.CustomType;
    Show(m_selectedContainer, zState.Selected);
    if (Atlas::UISprite* icon = m_itemIcon) icon->SetSprite(zState.IconSprite);
    Show(m_lockedContainer, !zState.Available);
    if (CustomizationUnlockRequirementView* requirement = m_requirementView) {
        requirement->SetText(zState.BlueprintOwned, zState.BlueprintNeeded);
    }
    // Narrower than the record's Available: this is true only for a variant that can be bought
    // now, unlocked and not yet owned. IsAnyAvailable reads it to decide whether the cosmetics pin
    // has been seen.
    m_isAvailable = !zState.Owned && zState.Available;
    Show(m_buyContainer, m_isAvailable);
    if (CurrencyView* cost = m_costView) cost->Set(CurrencyView::eCurrency::Cash, zState.Cost);
    Show(m_equippedContainer, zState.Owned && zState.Equipped);
    DetermineActionOnPress(zState);
}

void CustomizationItemView::DetermineActionOnPress(const CustomItemStateBase& zState) {
    // Pressing the selected tile still reaches the callback, with None as the action, so receivers
    // must accept None. Buying and equipping are never sent from a tile.
    m_actionOnPress = zState.Selected ? eCustomizationAction::None : eCustomizationAction::Select;
}

void CustomizationItemView::OnItemPressed() {
    if (const auto callback = m_callback) callback(m_actionOnPress, m_customType, ItemID);
}

// ---- Lists ----

void CustomizationItemsScrollView::BeforeFirstRefresh(const CustomItemList& zRecords) {
    // The list has to exist before AddItem, which appends through m_items without checking it.
    m_items.emplace();
    for (const auto& record : zRecords) {
        if (!record) continue;
        // Each tile calls back into this list rather than holding the outer callback, so
        // SetCallback works before or after the tiles are built.
        AddItem(m_itemTemplate)
            .BeforeFirstRefresh(*record, [this](eCustomizationAction zAction, eCustomisation zKind, int zVariant) {
                OnItemPressed(zAction, zKind, zVariant);
            });
    }
}

// Tiles are matched by item id and not by position, so the records may change order between
// refreshes. The id is enough because a list holds a single kind. A list that was not built logs
// the same error as a missing tile.
CustomizationItemView* CustomizationItemsScrollView::GetView(const CustomItemStateBase& zRecord) const {
    if (m_items) {
        for (const auto& tile : *m_items) {
            if (tile && tile->ItemID == zRecord.ItemID) return tile;
        }
    }
    ConsoleOut::LogError("Couldn't find {} {} in list", KindWord(m_kind), zRecord.ItemID);
    return nullptr;
}

// Updates existing tiles only. A record without a tile is logged and skipped, and a tile whose
// record has gone is left as it was, so a changed set of variants needs a new build.
void CustomizationItemsScrollView::RefreshView(const CustomItemList& zRecords) {
    for (const auto& record : zRecords) {
        if (CustomizationItemView* tile = record ? GetView(*record) : nullptr) tile->RefreshView(*record);
    }
}

bool CustomizationItemsScrollView::IsAnyAvailable() const {
    if (!m_items) return false;
    return std::ranges::any_of(*m_items, [](const auto& zTile) { return zTile && zTile->IsAvailable(); });
}

void CustomizationItemsScrollView::OnItemPressed(eCustomizationAction zAction, eCustomisation zKind,
                                                 int zVariant) const {
    if (const auto callback = m_callback) callback(zAction, zKind, zVariant);
}

CustomizationItemView& CustomizationItemsScrollView::AddItem(const platform::Template& zTemplate) {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    platform::Node* content = scroll && scroll->Content() ? &scroll->Content()->GetNode() : &GetNode();
    platform::Node& tile =
        Utils::InstantiateTemplateAtIdentity(zTemplate, "Tessarine.Game.CustomizationItemView", content);
    CustomizationItemView& view = tile.GetOrAdd<CustomizationItemView>();
    // Kept in the list so that refreshes can find the tile and DeleteItems can destroy it.
    m_items->emplace_back(&view);
    return view;
}

bool CustomizationItemsScrollView::CanScrollHorizontal() const {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    if (!scroll || !scroll->Content()) return false;
    // Content as wide as the view does not scroll: 1200 in a view of 1000 does, 1000 in 1000 does
    // not.
    return scroll->Content()->Size().x > platform::ui::RectOf(scroll->GetNode()).Size().x;
}

// With no scroll area both ends count as reached, so callers see nothing further in either
// direction.
bool CustomizationItemsScrollView::HasReachedLeft() const {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    return !scroll || scroll->HorizontalNormalizedPosition() <= LEFT_END;
}

bool CustomizationItemsScrollView::HasReachedRight() const {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    return !scroll || scroll->HorizontalNormalizedPosition() >= RIGHT_END;
}

void CustomizationItemsScrollView::SetActive(bool zOn) {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    // Switches the scrolled content and not this view's own node, so the component stays active
    // while its tiles are hidden. IsActive reads the same node.
    if (scroll && scroll->Content()) scroll->Content()->GetNode().SetActive(zOn);
}

bool CustomizationItemsScrollView::IsActive() const {
    platform::ui::ScrollRect* scroll = m_itemScrollRect;
    return scroll && scroll->Content() && scroll->Content()->GetNode().IsActive();
}

void CustomizationItemsScrollView::DeleteItems() {
    if (!m_items) return;
    for (const auto& tile : *m_items) {
        if (tile) tile->GetNode().Destroy();
    }
    // An unset list makes IsAnyAvailable return false and a second delete do nothing.
    m_items.reset();
}

void CustomizationItemsScrollView::ResetPosition() {
    // Position 0 is the left end, as HasReachedLeft measures it.
    if (platform::ui::ScrollRect* scroll = m_itemScrollRect) scroll->SetHorizontalNormalizedPosition(0.0f);
}

// ---- Layout ----

void GarageCustomizeLayoutView::CreateManual() {
    const std::pair<GarageCustomizationLayoutButton*, void (GarageCustomizeLayoutView::*)()> tabs[] = {
        {m_rimsButton, &GarageCustomizeLayoutView::OnRimsPressed},
        {m_lightingButton, &GarageCustomizeLayoutView::OnPaintPressed},
        {m_decalsButton, &GarageCustomizeLayoutView::OnDecalsPressed},
        {m_smokeButton, &GarageCustomizeLayoutView::OnSmokePressed}};
    // The handler is copied into each lambda because the table is local and gone by the time a tab
    // is pressed. A tab that is missing, or that has no button, is left unwired.
    for (const auto& [tab, handler] : tabs) {
        if (tab && tab->LayoutButton())
            tab->LayoutButton()->SetOnClick([this, handler = handler] { (this->*handler)(); });
    }
}

void GarageCustomizeLayoutView::TabPressed(eCustomisation zKind) const {
    if (const auto callback = m_customizationCallback) callback(zKind);
}

// Null means either a kind without a tab, such as None, or a list that has not been set, so every
// caller tests the result.
CustomizationItemsScrollView* GarageCustomizeLayoutView::ListFor(eCustomisation zKind) const {
    switch (zKind) {
        case eCustomisation::Rim: return m_rimsScrollView;
        case eCustomisation::Lighting: return m_lightingScrollView;
        case eCustomisation::Decal: return m_decalsScrollView;
        case eCustomisation::Smoke: return m_smokesScrollView;
        default: return nullptr;
    }
}

void GarageCustomizeLayoutView::SetChangeCustomItemCallback(const GarageCallbacks::ChangeCustomItem& zCallback) {
    // The loops over kinds cast a plain counter to the enum, so the tab kinds must have the values
    // 0 to KINDS - 1.
    for (int kind = 0; kind < KINDS; ++kind) {
        if (CustomizationItemsScrollView* list = ListFor(static_cast<eCustomisation>(kind)))
            list->SetCallback(zCallback);
    }
}

void GarageCustomizeLayoutView::BeforeFirstRefresh() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    // The current tab and car are stored before SetActiveCustomization runs, so it sees no change
    // and leaves the scroll position alone.
    m_lastCustomization = state->CurrentCustomization();
    m_lastVehicleID = state->GetVehicleUnlockState().VehicleID;
    for (int kind = 0; kind < KINDS; ++kind) {
        const auto zKind = static_cast<eCustomisation>(kind);
        // The tiles are built before the tab is activated, because activating it asks the list
        // whether anything can be bought.
        if (CustomizationItemsScrollView* list = ListFor(zKind)) list->BeforeFirstRefresh(*RecordsOf(*state, zKind));
    }
    SetActiveCustomization(m_lastCustomization, *state);
    RefreshScrollIndicators(m_lastCustomization);
    UpdateButtonSelection(*state);
    // The rims tab opens first, as if tapped: one frame later its pin is cleared.
    GarageCustomizationLayoutButton* rims = m_rimsButton;
    // This comes after UpdateButtonSelection, which sets whether the tabs can be used from the
    // car's lock. A button that is not interactable is not clicked.
    platform::ui::Button* button = rims ? rims->LayoutButton() : nullptr;
    if (button && button->IsInteractable()) button->Click();
}

void GarageCustomizeLayoutView::RefreshView() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    const eCustomisation tab = state->CurrentCustomization();
    SetActiveCustomization(tab, *state);
    RefreshScrollIndicators(tab);
    // Only the current tab's tiles are brought up to date. The other lists keep their old contents
    // until their tab is the current one.
    RefreshCustomization(tab, *state);
    UpdateButtonSelection(*state);
    // Stored at the end, since SetActiveCustomization compares the new tab and car with these to
    // find a change.
    m_lastCustomization = tab;
    m_lastVehicleID = state->GetVehicleUnlockState().VehicleID;
}

void GarageCustomizeLayoutView::AfterLastRefresh() {
    for (int kind = 0; kind < KINDS; ++kind) {
        if (CustomizationItemsScrollView* list = ListFor(static_cast<eCustomisation>(kind))) list->AfterLastRefresh();
    }
}

void GarageCustomizeLayoutView::SetNotification() {
    // Only shows or hides the pin to match the notification; clearing the notification is done in
    // SetActiveCustomization.
    Show(m_notificatioPin, Pins().IsNotificationActive(ePin::CosmeticToUnlock));
}

void GarageCustomizeLayoutView::SetActiveCustomization(eCustomisation zKind, const GarageModeState& zState) {
    const eVehicle shown = zState.GetVehicleUnlockState().VehicleID;
    // Either a different car or a different tab counts as a change and sends the list back to its
    // left end. Going from rims to decals resets the scroll, while a plain refresh of the rims
    // keeps the player's place.
    const bool changed = shown != m_lastVehicleID || zKind != m_lastCustomization;
    bool any = false;
    if (zKind == eCustomisation::None || IsKind(zKind)) {
        if (platform::Node* tabs = m_buttonsContainer) {
            tabs->SetActive(true);
            // With no tab chosen no list is shown, so the tabs themselves are brought to the
            // front.
            if (zKind == eCustomisation::None) MoveLast(*tabs);
        }
        for (int kind = 0; kind < KINDS; ++kind) {
            CustomizationItemsScrollView* list = ListFor(static_cast<eCustomisation>(kind));
            // The other lists are hidden before the current one is shown, so that two sets of
            // tiles never remain on together.
            if (list && static_cast<eCustomisation>(kind) != zKind) list->SetActive(false);
        }
        if (CustomizationItemsScrollView* list = ListFor(zKind)) {
            if (changed) list->ResetPosition();
            list->SetActive(true);
            // Raised on every call and not just on a change, as another list may have been put on
            // top since.
            MoveLast(list->GetNode());
            any = list->IsAnyAvailable();
        }
    }
    // The overlay follows the car's lock alone and is set whichever tab is open.
    Show(m_lockedScrollView, !zState.IsVehicleUnlocked());
    // The cosmetics pin counts as seen only once the open tab holds something that can be bought.
    // The notification is cleared first, because SetNotification reads it to set the pin.
    if (any) {
        Pins().ClearNotification(ePin::CosmeticToUnlock);
        SetNotification();
    }
}

void GarageCustomizeLayoutView::RefreshScrollIndicators(eCustomisation zKind) {
    CustomizationItemsScrollView* list = ListFor(zKind);
    bool leftLit = false;
    bool rightLit = false;
    // An arrow is lit when there is more to see on its side: at 0 only the right one, at 0.5 both,
    // at 1 only the left one. A list that fits its view, or no list at all, leaves both unlit.
    if (list && list->CanScrollHorizontal()) {
        leftLit = !list->HasReachedLeft();
        rightLit = !list->HasReachedRight();
    }
    using A = Atlas::UIAtlas::eAtlases;
    // The sprites are set in both cases, so an arrow goes dark again when its end is reached.
    if (Atlas::UISprite* bar = m_leftBar) {
        bar->SetSprite(A::LayoutAtlas, leftLit ? "scroll_bumper_lit_left" : "scroll_bumper_unlit_left");
    }
    if (Atlas::UISprite* arrow = m_leftArrow)
        arrow->SetSprite(A::IconAtlas, leftLit ? "icon_arrow" : "icon_arrow_unlit");
    if (Atlas::UISprite* bar = m_rightBar) {
        bar->SetSprite(A::LayoutAtlas, rightLit ? "scroll_bumper_lit_right" : "scroll_bumper_unlit_right");
    }
    if (Atlas::UISprite* arrow = m_rightArrow) {
        arrow->SetSprite(A::IconAtlas, rightLit ? "icon_arrow" : "icon_arrow_unlit");
    }
}

void GarageCustomizeLayoutView::RefreshCustomization(eCustomisation zKind, const GarageModeState& zState) {
    CustomizationItemsScrollView* list = ListFor(zKind);
    // The kind test is what makes the dereference valid, since RecordsOf returns null outside the
    // four tab kinds.
    if (list && IsKind(zKind)) list->RefreshView(*RecordsOf(zState, zKind));
}

void GarageCustomizeLayoutView::UpdateButtonSelection(const GarageModeState& zState) {
    const bool unlocked = zState.IsVehicleUnlocked();
    const eCustomisation current = zState.CurrentCustomization();
    const std::tuple<GarageCustomizationLayoutButton*, eCustomisation, bool> tabs[] = {
        {m_rimsButton, eCustomisation::Rim, zState.HasRimNotification()},
        {m_lightingButton, eCustomisation::Lighting, zState.HasLightingNotification()},
        {m_decalsButton, eCustomisation::Decal, zState.HasDecalNotification()},
        {m_smokeButton, eCustomisation::Smoke, zState.HasSmokeNotification()}};
    for (const auto& [tab, kind, pin] : tabs) {
        if (!tab) continue;
        // A locked car has no tab marked as selected, even though the state still has a current
        // one.
        Show(tab->SelectedObject(), kind == current && unlocked);
        // The lock disables the tabs, yet the notification pins below are set without regard to
        // it, so a locked car can still show them.
        if (InteractivityObject* gate = tab->InteractiveObject()) gate->SetInteractable(unlocked);
        Show(tab->LockedObject(), !unlocked);
        Show(tab->NotificationPin(), pin);
    }
}

}  // namespace Tessarine
