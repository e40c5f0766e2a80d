// The upgrade layout: the four property upgrades of the shown car, each with its level bar, its parts and its upgrade,
// running timer and maximum-level states, under a veil that takes their taps while the car is locked.
#include "game/garage/screen/garage_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/game_data.h"
#include "game/data/game_data_helper.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/garage/screen/view_refs.h"
#include "game/services/localization.h"
#include "game/shell/theme/theme.h"

namespace Tessarine {
namespace {

using L = Localization;
using Helper = Game::GameDataHelper;
using ePin = Game::Notifications::eType;

using namespace GarageViews;

}  // namespace

// The upgrade and skip buttons share one handler, and the callback gets the upgrade's ID and
// nothing else, so whoever receives it has to tell a start from a skip by the upgrade's own state.
void GarageUpgradeButton::Wire() {
    Listen(m_upgradeButton, [this] { Pressed(); });
    Listen(m_skipUpgradeButton, [this] { Pressed(); });
}

void GarageUpgradeButton::Pressed() const {
    // Calls through a local copy, so the function object stays alive even if the call sets a new
    // callback on this button. Without a callback a press does nothing.
    if (const auto callback = m_upgradeCallback) callback(m_upgradeID);
}

// Sets all the containers on each call instead of tracking what changed, so the button can go from
// any state to any other.
void GarageUpgradeButton::SetViewForState(const VehicleUpgradeState& zState) {
    const int level = zState.Level;
    const int maxLevel = zState.MaxLevel;
    SetText(m_upgradeNameLabel, zState.Name);
    if (platform::ui::Slider* slider = m_levelSlider) {
        // Level 3 of 5 fills 0.6 of the bar; a maximum of 0 gives an empty bar instead of a
        // division by zero.
        const float share = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0.0f;
        theme::ShowShare(*slider, share);
    }
    // With 8 of 10 parts the button is not ready; with 10 of 10 it is, unless the car is locked or
    // its star upgrade is running. A level at or past the maximum counts as not ready whatever the
    // parts.
    const bool notReady = zState.CurrentParts < zState.PartsCost || level >= maxLevel;
    const bool blocked = !zState.IsVehicleUnlocked || zState.IsVehicleStarUpgrading;
    Show(m_upgradeNotReadyContainer, notReady || blocked);
    Show(m_upgradeReadyContainer, !notReady && !blocked);
    SetText(m_upgradeRequirementLabel, fmt::format("{0}/{1}", zState.CurrentParts, zState.PartsCost));
    Show(m_upgradingContainer, zState.IsUpgrading);
    Show(m_upgradeContainer, !zState.IsUpgrading && level != maxLevel);
    Show(m_maxLevelContainer, level == maxLevel);
    if (!zState.IsUpgrading) {
        Pins().ClearNotification(ePin::UpgradeCar);
        return;
    }
    const platform::TimeSpan remaining = Utils::GetTimeLeftShown(zState.UpgradeEndDate);
    SetText(m_upgradingLabel, remaining > platform::TimeSpan() ? Helper::GetStringFromUpgradeTimeLeft(remaining)
                                                               : std::string(L::Upgrade_Complete.Str));
    if (CurrencyView* cost = m_costView) {
        // Drops the fraction of a second, so 90.7 seconds left are priced as 90.
        const int seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(remaining).count());
        cost->Set(CurrencyView::eCurrency::Gold, Game::GameData::Instance().BuyPrices.GetAccelerateGoldCost(seconds));
    }
}

void GarageUpgradeLayoutView::CreateManual() {
    if (GarageUpgradeButton* view = m_upgradeEngineView) view->Initialise(eCarUpgrade::Engine);
    if (GarageUpgradeButton* view = m_upgradeNitrousView) view->Initialise(eCarUpgrade::Nitrous);
    if (GarageUpgradeButton* view = m_upgradeTiresView) view->Initialise(eCarUpgrade::Tires);
    if (GarageUpgradeButton* view = m_upgradeWeightView) view->Initialise(eCarUpgrade::Weight);
}

void GarageUpgradeLayoutView::BeforeFirstRefresh() {
    RefreshView();
    // Comes after the refresh, which can clear the UpgradeCar notification that this reads; the
    // other way round the pin could show for one that is already cleared.
    SetNotification();
}

void GarageUpgradeLayoutView::RefreshView() {
    const GarageModeState* state = CurrentGarageState();
    // Without a garage state the layout keeps what it last showed.
    if (!state) return;
    Show(m_lockedOverlay, !state->IsVehicleUnlocked());
    for (const auto& record : state->VehicleUpgrades()) {
        // A null record or an ID without a button is passed over, and the remaining upgrades are
        // still shown.
        if (GarageUpgradeButton* button = record ? GetUpgradeButton(record->UpgradeID) : nullptr) {
            button->SetViewForState(*record);
        }
    }
}

void GarageUpgradeLayoutView::SetNotification() {
    Show(m_notificatioPin, Pins().IsNotificationActive(ePin::UpgradeCar) ||
                               Pins().IsNotificationActive(ePin::LevelUpCar) ||
                               Pins().IsNotificationActive(ePin::CarToUnlock));
}

void GarageUpgradeLayoutView::SetUpgradeCallback(const GarageCallbacks::Upgrade& zCallback) {
    for (GarageUpgradeButton* view :
         {m_upgradeEngineView.Get(), m_upgradeTiresView.Get(), m_upgradeWeightView.Get(), m_upgradeNitrousView.Get()}) {
        if (view) view->SetCallback(zCallback);
    }
}

// A known kind can also give null, without a log line, once its view has gone, so callers must
// check the result.
GarageUpgradeButton* GarageUpgradeLayoutView::GetUpgradeButton(eCarUpgrade zKind) const {
    switch (zKind) {
        case eCarUpgrade::Engine: return m_upgradeEngineView;
        case eCarUpgrade::Tires: return m_upgradeTiresView;
        case eCarUpgrade::Weight: return m_upgradeWeightView;
        case eCarUpgrade::Nitrous: return m_upgradeNitrousView;
        default:
            ConsoleOut::LogError("Couldn't find upgrade button for upgrade ID {}", platform::EnumName(zKind));
            return nullptr;
    }
}

}  // namespace Tessarine
