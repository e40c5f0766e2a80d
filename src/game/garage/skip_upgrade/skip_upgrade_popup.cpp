/*
 * Runs the skip-upgrade popup from opening to the server's answer. The state copies the upgrade's
 * level and end time from the garage once, and the view recomputes time left and price from that
 * end time at each update. A press checks gold and the garage record, then raises an event whose
 * handler checks the gold again before the controller sends the request. The popup closes on
 * success, while a failure leaves it open.
 */
#include "game/garage/skip_upgrade/skip_upgrade_popup.h"

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/overlays.h"
#include "game/garage/garage_controller.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/services/notifications.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;
using L = Localization;

constexpr auto SHOWN_WHILE_ABOVE = std::chrono::milliseconds(1);  // the skip button goes once the time is up

Game::UserData& User() { return Game::MetaData::Instance().User(); }

platform::TimeSpan TimeLeft(platform::DateTime zEnd) { return Utils::GetTimeLeftShown(zEnd); }
}  // namespace

// The cast drops the fraction of a second, so 90.9 seconds left is priced as 90 and anything under
// one second as 0.
int SkipCost(platform::TimeSpan zTimeLeft) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(zTimeLeft).count();
    return Game::GameData::Instance().BuyPrices.GetAccelerateGoldCost(static_cast<int>(seconds));
}

// Without parameters the fields keep their defaults. If the garage has no such car, the level
// becomes 1, the end time is the present moment and skipping is off, so the popup opens as one
// whose time has run out.
SkipPropertyUpgradePopupState::SkipPropertyUpgradePopupState(
    std::shared_ptr<const SkipPropertyUpgradePopupParams> zParams)
    : PopupState(std::move(zParams)) {
    if (!Params()) return;
    VehicleID = Params()->VehicleID;
    UpgradeID = Params()->UpgradeID;
    const Game::VehicleData* record = User().Garage().GetVehicle(VehicleID);
    // The running upgrade is not among the completed ones, hence the one added: with 2 completed,
    // the popup shows level 3.
    Level = (record ? record->GetNumCompletedUpgrades(UpgradeID) : 0) + 1;
    LevelString = L::Format(L::Popup_PropertyUpgrade_NextLevel_Format, Extensions::ToNumberString(Level));
    EndTime = record ? record->GetUpgradeEndDate(UpgradeID) : platform::Clock::LocalNow();
    Title = L::Format(L::Popup_SkipUpgrade_Title_Format, GameDataHelper::GetUpgradeStringForUpgradeID(UpgradeID));
    CanSkip = record && record->CanAccelerateUpgrade(UpgradeID);
}

const SkipPropertyUpgradePopupState* SkipPropertyUpgradePopupController::State() const {
    return GaragePopups::ActiveState<SkipPropertyUpgradePopupState>(PopupType());
}

// Checks neither gold nor timer, so callers must have done so. The waiting state is raised before
// the request goes out, so that even an immediate answer lowers it afterwards and not before.
void SkipPropertyUpgradePopupController::SkipUpgrade(eVehicle zVehicleID, eCarUpgrade zUpgradeID) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    Audio::MakePurchase();
    AccelerateUpgradeMetaEvent skip(GameDataHelper::GetVehicleNameFromID(zVehicleID), zUpgradeID);
    skip.SetCallbackMethod(&OnSkipUpgradeComplete);
    EventProcessor::TriggerEvent(skip);
}

// Static and free of any popup pointer, so it can run after the popup has gone.
void SkipPropertyUpgradePopupController::OnSkipUpgradeComplete(
    const MetaEngineRequestBase::RequestCallbackData& zData) {
    // Lowered before the result is looked at; otherwise a failed request would leave the game
    // waiting.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    if (!zData.Success) {
        ConsoleOut::LogError("Accelerate Failure");
        return;
    }
    NotificationHandler::RecreateAll();
    GaragePopups::RefreshGarage(false);
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    // The popup may have been closed while the request was under way, hence the check for an open
    // one.
    GaragePopups::DismissIfOpen(ePopupTypes::skipPropertyUpgrade);
}

// The event carries only the two IDs, so the time left is read from the garage record and not from
// the popup's state. A balance equal to the price is enough: 5 gold pays for a price of 5.
void SkipPropertyUpgradePopupEventProcessor::HandleEvent(SkipPropertyUpgradeEvent& zEvent) {
    const Game::VehicleData* record = User().Garage().GetVehicle(zEvent.VehicleID);
    const platform::TimeSpan left =
        record ? TimeLeft(record->GetUpgradeEndDate(zEvent.UpgradeID)) : platform::TimeSpan::zero();
    if (User().Gold.Balance < SkipCost(left)) {
        EventProcessor::TriggerUserInputEvent(ShowAlertEvent(std::make_shared<SimpleAlertParams>(
            std::string(L::Alert_NotEnoughGold_Title.Str), std::string(L::Alert_NotEnoughGold_Message.Str),
            std::string(L::Alert_NotEnoughGold_ButtonLeft.Str), &OnAlertDismissed)));
        return;
    }
    SkipPropertyUpgradePopupController::SkipUpgrade(zEvent.VehicleID, zEvent.UpgradeID);
}

// Sets up everything that stays fixed while the popup is open, then fills time and price so that
// the first frame shows no blank labels.
void SkipPropertyUpgradePopup::BeforeFirstFrame(const PopupBaseState& zState) {
    if (auto* popIn = m_popIn.Get()) popIn->Restart();
    const auto* state = dynamic_cast<const SkipPropertyUpgradePopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_titleLabel.Get()) title->SetText(state->Title);
    const bool star = state->UpgradeID == eCarUpgrade::Star;
    // Both containers are set on each opening, because an earlier one may have left the other
    // picture showing.
    if (auto* container = m_starUpgradeContainer.Get()) container->SetActive(star);
    if (auto* container = m_partsUpgradeContainer.Get()) container->SetActive(!star);
    if (star) {
        if (auto* stars = m_starLevelView.Get()) stars->SetStarLevel(state->Level);
    } else if (auto* icon = m_upgradeIcon.Get()) {
        icon->SetSprite(GameDataHelper::GetUpgradeSprite(state->UpgradeID));
    }
    UpdateTimeAndCost(*state);
}

void SkipPropertyUpgradePopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    if (const auto* state = dynamic_cast<const SkipPropertyUpgradePopupState*>(&zState)) UpdateTimeAndCost(*state);
}

// Time, button and price all follow from one reading of the clock, so they cannot disagree within
// an update.
void SkipPropertyUpgradePopup::UpdateTimeAndCost(const SkipPropertyUpgradePopupState& zState) {
    const platform::TimeSpan left = TimeLeft(zState.EndTime);
    const bool running = left > SHOWN_WHILE_ABOVE;
    // Touches the node only when its state changes, and works both ways: a button hidden when one
    // upgrade ran out comes back when the popup opens for another.
    if (auto* button = m_skipButton.Get(); button && button->IsActive() != running) button->SetActive(running);
    if (auto* label = m_timeLeftLabel.Get()) {
        label->SetText(running ? GameDataHelper::GetStringFromUpgradeTimeLeft(left)
                               : std::string(L::Popup_SkipUpgrade_Complete.Str));
    }
    if (auto* cost = m_costView.Get()) cost->Set(eCurrency::Gold, SkipCost(left));
}

void SkipPropertyUpgradePopupInputs::Bind(platform::ui::Button* zClose, platform::ui::Button* zSkip) {
    if (zClose) zClose->SetOnClick(&OnClosePressed);
    if (zSkip) zSkip->SetOnClick(&OnSkipPressed);
}

// Asks for the phase change through an event and leaves a skip request already sent to run on.
void SkipPropertyUpgradePopupInputs::OnClosePressed() {
    Audio::ClosePopup();
    EventProcessor::TriggerUserInputEvent(
        ChangePopupPhaseEvent(ePopupTypes::skipPropertyUpgrade, ePopupPhase::DISMISSED));
}

// The handlers are static, so the upgrade is found through the active popup state; with none
// active the press does nothing. Too little gold leads to an alert whose store button closes this
// popup, while declining leaves it open.
void SkipPropertyUpgradePopupInputs::OnSkipPressed() {
    const auto* state = GaragePopups::ActiveState<SkipPropertyUpgradePopupState>(ePopupTypes::skipPropertyUpgrade);
    if (!state) return;
    if (User().Gold.Balance < SkipCost(TimeLeft(state->EndTime))) {
        EventProcessor::TriggerEvent(
            ShowAlertEvent(GameAlertHelper::GetNotEnoughGoldAlert(&OnDeclinePressed, &OnStorePressed)));
        return;
    }
    // Decided now, not when the popup opened: the price falls while it is open, and the timer may have ended.
    const Game::VehicleData* record = User().Garage().GetVehicle(state->VehicleID);
    if (!record || !record->CanAccelerateUpgrade(state->UpgradeID)) return;
    EventProcessor::TriggerEvent(SkipPropertyUpgradeEvent(state->VehicleID, state->UpgradeID));
}

// The popup is dismissed first so that it does not stay open once the store is requested.
void SkipPropertyUpgradePopupInputs::OnStorePressed() {
    GaragePopups::DismissIfOpen(ePopupTypes::skipPropertyUpgrade);
    GarageLinks::OpenStore(TopBarLinks::eStoreFocus::None);
}

}  // namespace Tessarine
