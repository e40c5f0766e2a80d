/*
 * Draws the garage screen from the current garage state and turns presses into input events. The
 * screen polls: each update reads the state, refreshes the car panel and the open layout, and
 * compares the layout with the last one to decide which first and last hooks to run. Views never
 * change the state themselves; they call callbacks handed out by GarageModeInputs::Bind, whose
 * handlers check for offline play, a running upgrade or a reached maximum and then trigger an
 * event. The result of a press is seen when a later update reads the changed state. Bind must run
 * before presses can have an effect.
 */
#include "game/garage/screen/garage_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/state/korvane_state.h"
#include "game/garage/screen/view_refs.h"
#include "game/garage/showroom/showroom.h"
#include "game/garage/skip_upgrade/skip_upgrade_popup.h"
#include "game/garage/upgrade/upgrade_popups.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/alerts/standard_alerts.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {
namespace {

using L = Localization;
using Helper = Game::GameDataHelper;
using ePin = Game::Notifications::eType;

using namespace GarageViews;

// Shared refusal for the presses that need a connection: buying a custom item, unlocking a car,
// opening a crate and upgrading.
void ShowOfflineAlert() { EventProcessor::TriggerUserInputEvent(ShowAlertEvent(GameAlertHelper::GetOfflineAlert())); }

// Looks the car up in the player's own garage, not in the game's catalogue. The result can be
// null, so OnUpgradePressed tests it before reading levels from it.
const Game::VehicleData* PlayerCar(eVehicle zVehicleID) {
    return Game::MetaData::Instance().User().Garage().GetVehicle(zVehicleID);
}

}  // namespace

// ---- Layout base ----

void GarageLayoutViewBase::OnCreate() {
    // The base part comes first and the layout's own CreateManual hook last, so a layout adds its
    // creation work there and leaves this method alone.
    if (platform::ui::Toggle* toggle = m_layoutToggle) SetToggleSelected(toggle->IsOn());
    CreateManual();
}

// Finds the highlight under the toggle's target graphic on first use and caches it. Without a
// toggle, a graphic or a child of that name the result is null, and the search is repeated on the
// next call.
platform::Node* GarageLayoutViewBase::SelectIcon() {
    if (!m_selectIcon) {
        platform::ui::Toggle* toggle = m_layoutToggle;
        platform::ui::Graphic* graphic = toggle ? toggle->TargetGraphic() : nullptr;
        if (graphic) m_selectIcon = graphic->GetNode().Find("WhiteIcon");
    }
    return m_selectIcon;
}

void GarageLayoutViewBase::SetToggleSelected(bool zOn) {
    platform::ui::Toggle* toggle = m_layoutToggle;
    // Leaving early when the value already matches matters for the flag below: with no change
    // there is no report to clear it, and it would swallow the player's next tap.
    if (!toggle || toggle->IsOn() == zOn) return;
    // Must be raised before SetIsOn, because the toggle's report arrives in OnLayoutSelected,
    // which reads the flag and lowers it again.
    m_ignoreCallback = true;
    toggle->SetIsOn(zOn);
}

void GarageLayoutViewBase::SetLayoutCallback(GarageCallbacks::Layout zCallback) {
    m_layoutCallback = std::move(zCallback);
    if (platform::ui::Toggle* toggle = m_layoutToggle) {
        // The toggle is given a lambda that reads m_layoutCallback at the time of the press, so
        // the stored callback can be replaced later without hooking the toggle again.
        toggle->SetOnValueChanged([this](bool zOn) { OnLayoutSelected(zOn); });
    }
}

// The toggle reports both turning on and turning off. Only turning on names a layout to open, so
// the tab that is left stays silent.
void GarageLayoutViewBase::OnLayoutSelected(bool zSelected) {
    if (zSelected && !m_ignoreCallback) {
        // Calls a local copy, so the function stays alive even if the call leads to
        // m_layoutCallback being replaced.
        if (const auto callback = m_layoutCallback) callback(Layout());
    }
    // Lowered after every report, passed on or not, so one silent move hides one report.
    m_ignoreCallback = false;
}

// ---- Upgrade layout ----

void GarageUpgradeButton::Wire() {
    // Upgrade and skip lead to the same call with the same kind.
    // GarageModeInputs::OnUpgradePressed tells them apart by asking whether that upgrade is
    // already running.
    Listen(m_upgradeButton, [this] { Pressed(); });
    Listen(m_skipUpgradeButton, [this] { Pressed(); });
}

void GarageUpgradeButton::Pressed() const {
    if (const auto callback = m_upgradeCallback) callback(m_upgradeID);
}

void GarageUpgradeButton::SetViewForState(const VehicleUpgradeState& zState) {
    const int level = zState.m_level;
    const int maxLevel = zState.m_maxLevel;
    SetText(m_upgradeNameLabel, zState.m_name);
    if (platform::ui::Slider* slider = m_levelSlider) {
        // The cast makes this a real division: level 3 of 5 fills 0.6 of the bar, where integers
        // would give 0. A maximum of zero gives an empty bar instead of a division by zero.
        const float share = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
        theme::ShowShare(*slider, share);
    }
    // Having exactly the needed parts is enough: 10 of 10 is ready, 9 of 10 is not. At the maximum
    // level the button is never ready, whatever the parts.
    const bool notReady = zState.m_currentParts < zState.m_partsCost || level >= maxLevel;
    // These reasons concern the whole car, so they hold back all its property upgrades at once:
    // the car is still locked, or its star upgrade is running.
    const bool blocked = !zState.m_isVehicleUnlocked || zState.IsVehicleStarUpgrading;
    Show(m_upgradeNotReadyContainer, notReady || blocked);
    Show(m_upgradeReadyContainer, !notReady && !blocked);
    SetText(m_upgradeRequirementLabel, fmt::format("{0}/{1}", zState.m_currentParts, zState.m_partsCost));
    Show(m_upgradingContainer, zState.m_isUpgrading);
    // An idle upgrade shows either this container or the maximum-level one: level 4 of 5 shows
    // this, level 5 of 5 the other.
    Show(m_upgradeContainer, !zState.m_isUpgrading && level != maxLevel);
    Show(m_maxLevelContainer, level == maxLevel);
    // An idle upgrade has no end date to count down to, so the timer label and the skip price
    // below are set only while one runs.
    if (!zState.m_isUpgrading) {
        Pins().ClearNotification(ePin::UpgradeCar);
        return;
    }
    const platform::TimeSpan remaining = Utils::GetTimeLeftShown(zState.m_upgradeEndDate);
    // Once the time is used up but the state still says upgrading, the label reads as complete
    // instead of showing zero or a negative time.
    SetText(m_upgradingLabel, remaining > platform::TimeSpan() ? Helper::GetStringFromUpgradeTimeLeft(remaining)
                                                               : std::string(L::Upgrade_Complete.Str));
    if (CurrencyView* cost = m_costView) {
        // duration_cast drops the fraction, so 90.7 seconds are priced as 90.
        const int seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
        cost->Set(CurrencyView::eCurrency::Gold, Game::GameData::Instance().BuyPrices.GetAccelerateGoldCost(seconds));
    }
}

void GarageUpgradeLayoutView::CreateManual() {
    // Each button must learn its kind before it can be pressed, since its field starts as Engine
    // and an uninitialised one would report an engine upgrade.
    if (GarageUpgradeButton* view = m_upgradeEngineView) view->Initialise(eCarUpgrade::Engine);
    if (GarageUpgradeButton* view = m_upgradeNitrousView) view->Initialise(eCarUpgrade::Nitrous);
    if (GarageUpgradeButton* view = m_upgradeTiresView) view->Initialise(eCarUpgrade::Tires);
    if (GarageUpgradeButton* view = m_upgradeWeightView) view->Initialise(eCarUpgrade::Weight);
}

void GarageUpgradeLayoutView::BeforeFirstRefresh() {
    // Fills the buttons before the screen activates this layout, so it does not appear with the
    // previous car's values.
    RefreshView();
    SetNotification();
}

void GarageUpgradeLayoutView::RefreshView() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    Show(m_lockedOverlay, !state->IsVehicleUnlocked());
    for (const auto& record : state->VehicleUpgrades()) {
        // A null record is skipped before its kind is read, and a kind without a button is skipped
        // after GetUpgradeButton has returned null.
        if (GarageUpgradeButton* button = record ? GetUpgradeButton(record->m_upgradeID) : nullptr) {
            button->SetViewForState(*record);
        }
    }
}

void GarageUpgradeLayoutView::SetNotification() {
    // Three separate notifications share this one pin, so it goes out only when none of them is
    // active.
    Show(m_notificatioPin, Pins().IsNotificationActive(ePin::UpgradeCar) ||
                               Pins().IsNotificationActive(ePin::LevelUpCar) ||
                               Pins().IsNotificationActive(ePin::CarToUnlock));
}

void GarageUpgradeLayoutView::SetUpgradeCallback(const GarageCallbacks::Upgrade& zCallback) {
    for (GarageUpgradeButton* view :
         {m_upgradeEngineView.Get(), m_upgradeTiresView.Get(), m_upgradeWeightView.Get(), m_upgradeNitrousView.Get()}) {
        // Every button keeps its own copy of the callback and passes its own kind to it.
        if (view) view->SetCallback(zCallback);
    }
}

GarageUpgradeButton* GarageUpgradeLayoutView::GetUpgradeButton(eCarUpgrade zKind) const {
    switch (zKind) {
        case eCarUpgrade::Engine: return m_upgradeEngineView;
        case eCarUpgrade::Tires: return m_upgradeTiresView;
        case eCarUpgrade::Weight: return m_upgradeWeightView;
        case eCarUpgrade::Nitrous: return m_upgradeNitrousView;
        default:
            // Only a kind outside the four properties, such as Star, is logged. A known kind whose
            // button is not set returns null without a message.
            ConsoleOut::LogError("Couldn't find upgrade button for upgrade ID {}", platform::EnumName(zKind));
            return nullptr;
    }
}

void GarageUnlockCarView::UpdateView(const VehicleUnlockState& zState) {
    // Gold is offered only while blueprints are short: 30 of 50 shows the gold price, 50 of 50 the
    // blueprint button.
    const bool short_ = zState.CurrentBlueprints < zState.BlueprintsCost;
    Show(m_unlockGoldContainer, short_);
    Show(m_unlockBlueprintsContainer, !short_);
    if (CurrencyView* cost = m_unlockGoldCostView) cost->Set(CurrencyView::eCurrency::Gold, zState.GoldCost);
    SetText(m_blueprintRequirement,
            L::Format(L::Unlock_Button_Format, zState.CurrentBlueprints, zState.BlueprintsCost));
}

// ---- The screen ----

std::array<GarageLayoutViewBase*, 4> GarageModeView::Layouts() const {
    // Built afresh from the references on each call. Entries can be null, so every loop over them
    // tests first.
    return {m_upgradeLayoutView.Get(), m_customizeLayoutView.Get(), m_cratesLayoutView.Get(),
            m_inventoryLayoutView.Get()};
}

GarageLayoutViewBase* GarageModeView::LayoutView(eGarageLayout zLayout) const {
    switch (zLayout) {
        case eGarageLayout::Upgrade: return m_upgradeLayoutView;
        case eGarageLayout::Customise: return m_customizeLayoutView;
        case eGarageLayout::Crates: return m_cratesLayoutView;
        case eGarageLayout::Inventory: return m_inventoryLayoutView;
        // None ends up here, which lets the first opening ask for the last layout's view and
        // simply get null.
        default: return nullptr;
    }
}

void GarageModeView::PostCreate() {
    ModeBase::PostCreate();
    // Each layout runs its own creation hook, whatever the scene saved.
    for (GarageLayoutViewBase* layout : Layouts()) {
        // Activates all four, hidden ones too; SetActiveLayout later leaves only the current one
        // on.
        if (layout) layout->GetNode().SetActive(true);
    }
}

void GarageModeView::BeforeFirstUpdate() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    // UpdateView has to come before UpdateCarView. Opening the first layout runs
    // AfterLastRefreshLayout, which clears the car panel even though no layout was open before,
    // and the car must be drawn after that.
    UpdateView(*state);
    SetToggleState(state->CurrentLayout());
    UpdateCarView(*state);
}

void GarageModeView::UpdateManual(float zRealDT, float zDT) {
    ModeBase::UpdateManual(zRealDT, zDT);
    // The car panel is refreshed here, apart from the layouts, which wait for
    // UpdateWhenFullyActive. This also redraws the car after a layout change has cleared it.
    if (const GarageModeState* state = CurrentGarageState()) UpdateCarView(*state);
}

void GarageModeView::UpdateWhenFullyActive(float, float) {
    if (const GarageModeState* state = CurrentGarageState()) UpdateView(*state);
}

void GarageModeView::AfterLastUpdate() {
    AfterLastRefreshLayout(m_lastLayout);
    // Back to None, so the next opening counts as a layout change and runs BeforeFirstRefresh
    // again, even for the same layout.
    m_lastLayout = eGarageLayout::None;
}

void GarageModeView::UpdateCarView(const GarageModeState& zState) {
    GarageCarSelectView* panel = m_carSelectView;
    const auto star = zState.VehicleStarUpgrade();  // a copy: a refresh may replace the state's record
    const auto data = Game::GameData::Instance().Vehicles.GetVehicle(zState.VehicleID());
    // Nothing is drawn unless the panel, the star record and the catalogue entry are all there.
    if (panel && star && data) panel->UpdateData(*data, *star);
}

void GarageModeView::UpdateView(const GarageModeState& zState) {
    const eGarageLayout layout = zState.CurrentLayout();
    const bool unlocked = zState.IsVehicleUnlocked();
    if (GarageUnlockCarView* unlock = m_unlockCarView) {
        const bool carLayout = layout == eGarageLayout::Upgrade || layout == eGarageLayout::Customise;
        // The unlock panel needs a layout that shows the car, a car still locked and a connection.
        unlock->GetNode().SetActive(carLayout && !unlocked && !GarageModeInputs::IsOffline());
        unlock->UpdateView(zState.GetVehicleUnlockState());
    }
    if (layout != m_lastLayout || unlocked != m_wasUnlocked) {
        if (layout != m_lastLayout) {
            // The order is: fill the new layout while it is still hidden, swap the visible nodes,
            // then let the old layout release its content once it is out of sight.
            if (GarageLayoutViewBase* next = LayoutView(layout)) next->BeforeFirstRefresh();
            SetActiveLayout(layout);
            SetActiveCarView(layout);
            AfterLastRefreshLayout(m_lastLayout);
        } else {
            // Same layout, but the car's lock state changed: visibility is applied again, without
            // the first and last hooks.
            SetActiveLayout(layout);
            SetActiveCarView(layout);
        }
    }
    RefreshLayout(layout);
    // Stored last, because everything above compares against the values of the previous update.
    m_lastLayout = layout;
    m_wasUnlocked = unlocked;
}

void GarageModeView::SetToggleState(eGarageLayout zLayout) {
    for (GarageLayoutViewBase* view : Layouts()) {
        // Moves the tabs silently, so opening the screen does not look like a player choosing a
        // layout.
        if (view) view->SetToggleSelected(view->Layout() == zLayout);
    }
}

void GarageModeView::SetActiveLayout(eGarageLayout zLayout) {
    for (GarageLayoutViewBase* view : Layouts()) {
        if (view) view->GetNode().SetActive(view->Layout() == zLayout);
    }
}

void GarageModeView::SetActiveCarView(eGarageLayout zLayout) {
    if (GarageCarSelectView* panel = m_carSelectView) {
        // Crates and inventory are about items, not the car, so the panel is hidden for those two.
        panel->SetActive(zLayout != eGarageLayout::Crates && zLayout != eGarageLayout::Inventory);
    }
}

void GarageModeView::AfterLastRefreshLayout(eGarageLayout zLayout) {
    if (GarageLayoutViewBase* view = LayoutView(zLayout)) view->AfterLastRefresh();
    // Runs even when the layout has no view, so each layout change clears the car panel.
    if (GarageCarSelectView* panel = m_carSelectView) panel->AfterLastRefresh();
}

void GarageModeView::RefreshLayout(eGarageLayout zLayout) {
    if (GarageLayoutViewBase* view = LayoutView(zLayout)) view->RefreshView();
    const LocString& title = zLayout == eGarageLayout::Crates      ? L::Screen_Garage_CratesTitle
                             : zLayout == eGarageLayout::Inventory ? L::Screen_Garage_InventoryTitle
                                                                   : L::Screen_Garage_GarageTitle;
    SetText(m_headerTitle, std::string(title.Str));
    for (GarageLayoutViewBase* view : Layouts()) {
        if (!view) continue;
        // The highlight is set on every tab, which also turns off that of the layout just left.
        if (platform::Node* icon = view->SelectIcon()) icon->SetActive(view->Layout() == zLayout);
    }
    // Pins belong to the tabs, which stay on screen, so hidden layouts update theirs too. This
    // follows RefreshView, which may clear a notification while drawing.
    for (GarageLayoutViewBase* view : Layouts()) {
        if (view) view->SetNotification();
    }
}

void GarageModeView::SetUpgradeCallback(const GarageCallbacks::Upgrade& zCallback) {
    if (GarageUpgradeLayoutView* layout = m_upgradeLayoutView) layout->SetUpgradeCallback(zCallback);
    // The car panel shares the callback with the property buttons; the handler has a separate Star
    // case for it.
    if (GarageCarSelectView* panel = m_carSelectView) panel->SetCallback(zCallback);
}

void GarageModeView::SetCustomizationCallback(const GarageCallbacks::ChangeCustomMode& zCallback) {
    if (GarageCustomizeLayoutView* layout = m_customizeLayoutView) layout->SetCustomizationCallback(zCallback);
}

void GarageModeView::SetChangeCustomItemCallback(const GarageCallbacks::ChangeCustomItem& zCallback) {
    // Both the panel's controls and the customise layout's tiles can ask for a variant change.
    if (GarageCarSelectView* panel = m_carSelectView) panel->SetChangeCustomItemCallback(zCallback);
    if (GarageCustomizeLayoutView* layout = m_customizeLayoutView) layout->SetChangeCustomItemCallback(zCallback);
}

void GarageModeView::SetChangeSelectInventoryItemCallback(const GarageCallbacks::SelectInventoryItem& zCallback) {
    if (GarageInventoryLayoutView* layout = m_inventoryLayoutView) layout->SetSelectInventoryItemCallback(zCallback);
}

void GarageModeView::SetLayoutCallback(const GarageCallbacks::Layout& zCallback) {
    for (GarageLayoutViewBase* view : Layouts()) {
        if (view) view->SetLayoutCallback(zCallback);
    }
}

void GarageModeView::SetCrateCallback(const GarageCallbacks::Crate& zCallback) {
    if (GarageCratesLayoutView* layout = m_cratesLayoutView) layout->SetCrateCallback(zCallback);
}

// ---- Inputs ----

bool GarageModeInputs::IsOffline() {
    // The instance is tested first, since Game() is only asked once it exists. Without one the
    // answer is online.
    return KorvaneStateManager::GameInstance && KorvaneStateManager::Game().InOfflineMode();
}

void GarageModeInputs::Bind(GarageModeView& zView, const Buttons& zButtons) {
    m_garageMode = &zView;
    // The handlers are static functions, so the views hold no pointer back to this component.
    zView.SetUpgradeCallback(&OnUpgradePressed);
    zView.SetCustomizationCallback(&OnCustomizationPressed);
    zView.SetLayoutCallback(&OnLayoutChangePressed);
    zView.SetCrateCallback(&OnCratePressed);
    zView.SetChangeCustomItemCallback(&OnChangeCustomItemPressed);
    zView.SetChangeSelectInventoryItemCallback(&OnSelectInventoryItemPressed);
    // Each button may be null and is then left unbound. The pointers are used here and not kept.
    if (zButtons.nextCar) zButtons.nextCar->SetOnClick(&OnNextCarPressed);
    if (zButtons.previousCar) zButtons.previousCar->SetOnClick(&OnPreviousCarPressed);
    if (zButtons.unlockBlueprint) zButtons.unlockBlueprint->SetOnClick(&OnUnlockBlueprintPressed);
    if (zButtons.unlockGold) zButtons.unlockGold->SetOnClick(&OnUnlockGoldPressed);
}

void GarageModeInputs::OnNextCarPressed() {
    EventProcessor::TriggerUserInputEvent(
        GarageModeCycleVehicleEvent(GarageModeCycleVehicleEvent::eCycleDirection::next));
}

void GarageModeInputs::OnPreviousCarPressed() {
    EventProcessor::TriggerUserInputEvent(
        GarageModeCycleVehicleEvent(GarageModeCycleVehicleEvent::eCycleDirection::previous));
}

void GarageModeInputs::OnCustomizationPressed(eCustomisation zKind) {
    Audio::OpenSubMenu();
    EventProcessor::TriggerUserInputEvent(GarageModeChangeCustomizationEvent(zKind));
}

void GarageModeInputs::OnChangeCustomItemPressed(eCustomizationAction zAction, eCustomisation zKind, int zVariant) {
    // Only buying needs a connection; other actions, such as equipping, go through offline.
    if (zAction == eCustomizationAction::Buy && IsOffline()) return ShowOfflineAlert();
    Audio::ScrollItem();
    EventProcessor::TriggerUserInputEvent(GarageModeChangeCustomItemEvent(zAction, zKind, zVariant));
}

void GarageModeInputs::OnLayoutChangePressed(eGarageLayout zLayout) {
    const GarageModeState* state = CurrentGarageState();
    // Choosing the layout that is already open raises no event.
    if (state && zLayout != state->CurrentLayout()) {
        EventProcessor::TriggerUserInputEvent(GarageModeChangeLayoutEvent(zLayout));
    }
}

void GarageModeInputs::UnlockPressed(bool zUseGold) {
    if (IsOffline()) return ShowOfflineAlert();
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    EventProcessor::TriggerUserInputEvent(
        GarageModeUnlockVehicleEvent(Helper::GetVehicleForDisplayIndex(state->DisplayVehicleIndex()), zUseGold));
}

void GarageModeInputs::OnCratePressed(eCrate zCrate) {
    if (IsOffline()) return ShowOfflineAlert();
    EventProcessor::TriggerUserInputEvent(GarageModeOpenCrateEvent(zCrate));
}

void GarageModeInputs::OnSelectInventoryItemPressed(eRewards zReward) {
    // Looking at an item changes nothing, so this works offline: it shows the reward's name and
    // description with an OK button and an empty callback.
    EventProcessor::TriggerUserInputEvent(ShowAlertEvent(
        std::make_shared<SimpleAlertParams>(Helper::GetRewardName(zReward), Helper::GetRewardDescription(zReward),
                                            std::string(L::Button_Ok.Str), AlertCallback())));
}

void GarageModeInputs::OnUpgradePressed(eCarUpgrade zKind) {
    if (IsOffline()) return ShowOfflineAlert();
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    const eVehicle id = Helper::GetVehicleForDisplayIndex(state->DisplayVehicleIndex());
    const Game::VehicleData* car = PlayerCar(id);
    const auto data = Game::GameData::Instance().Vehicles.GetVehicle(id);
    if (!car || !data) return;
    // Checked before the maximum, so a running upgrade always leads to the skip popup.
    if (car->IsBeingUpgraded(zKind)) {
        Audio::OpenSubMenu();
        EventProcessor::TriggerUserInputEvent(
            GarageModeUpgradeEvent(std::make_shared<SkipPropertyUpgradePopupParams>(id, zKind)));
        return;
    }
    const auto upgrades = data->Upgrades();
    if (upgrades &&
        car->GetNumCompletedUpgrades(zKind) == upgrades->GetMaxUpgradesAvailable(zKind, car->GetStarLevel())) {
        EventProcessor::TriggerUserInputEvent(GarageModeUpgradeEvent(GameAlertHelper::GetReachedMaxLevelAlert()));
        return;
    }
    Audio::OpenSubMenu();
    switch (zKind) {
        case eCarUpgrade::Nitrous:
        case eCarUpgrade::Engine:
        case eCarUpgrade::Weight:
        case eCarUpgrade::Tires:
            // With no record for the kind, no popup opens.
            if (const auto record = state->GetVehicleUpgradeState(zKind)) {
                EventProcessor::TriggerUserInputEvent(
                    GarageModeUpgradeEvent(std::make_shared<VehiclePropertyUpgradePopupParams>(*record)));
            }
            return;
        case eCarUpgrade::Star:
            // The star upgrade has its own record and popup, as it belongs to the car and not to
            // one property.
            if (const auto& record = state->VehicleStarUpgrade()) {
                EventProcessor::TriggerUserInputEvent(
                    GarageModeUpgradeEvent(std::make_shared<VehicleStarUpgradePopupParams>(*record)));
            }
            return;
        default: ConsoleOut::LogError("Doesn't handle pressed upgrade {}", platform::EnumName(zKind));
    }
}

}  // namespace Tessarine
