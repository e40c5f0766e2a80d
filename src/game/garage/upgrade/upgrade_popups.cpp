/*
 * Takes both upgrade popups from the garage's figures to a finished purchase. A state copies the
 * figures at opening and the view shows them, but a press raises an event whose handler reads the
 * price and balance again, so a stale popup can't decide what is affordable. Too small a balance
 * leads to an alert with a way to the store; otherwise the shared helpers raise the waiting flag,
 * send the request and, in the reply, lower it. Success refreshes the garage and the top bar
 * before the popup closes.
 */
#include "game/garage/upgrade/upgrade_popups.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
#include "game/shell/theme/theme.h"
#include "platform/scene/time.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;
using L = Localization;

Game::UserData& User() { return Game::MetaData::Instance().User(); }

// The catalogue's cash price of the car's next step of that kind, read afresh.
int CatalogueCashCost(eVehicle zVehicle, eCarUpgrade zUpgrade) {
    // The price depends on the star level in the player's own record as well as on the upgrade. If
    // the record, the catalogue entry or its upgrade table is absent, the result is 0.
    const Game::VehicleData* record = User().Garage().GetVehicle(zVehicle);
    const auto car = Game::GameData::Instance().Vehicles.GetVehicle(zVehicle);
    const auto table = car ? car->Upgrades() : nullptr;
    return record && table ? table->GetUpgradeCashCost(zUpgrade, record->GetStarLevel()) : 0;
}

// The garage state holds a position in display order, which is translated into a car here. Without
// a garage state the result is none, so the press handlers test for one first.
eVehicle DisplayedCar() {
    const GarageModeState* garage = CurrentGarageState();
    return garage ? GameDataHelper::GetVehicleForDisplayIndex(garage->DisplayVehicleIndex()) : eVehicle::none;
}

void SendPurchase(eVehicle zVehicleID, eCarUpgrade zUpgradeID, bool zPayGold,
                  void (*zComplete)(const MetaEngineRequestBase::RequestCallbackData&)) {
    // The flag goes up before the request, so a reply that comes during the send lowers it last.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    BuyUpgradeMetaEvent purchase(GameDataHelper::GetVehicleNameFromID(zVehicleID), zUpgradeID, zPayGold);
    purchase.SetCallbackMethod(zComplete);
    EventProcessor::TriggerEvent(purchase);
}

// True when the garage should hear of it: the request succeeded.
bool PurchaseSucceeded(const MetaEngineRequestBase::RequestCallbackData& zData) {
    // Lowers the flag for both outcomes, so a failure can't leave the game waiting. A failure is
    // otherwise just logged, and the popup stays open.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    if (!zData.Success) ConsoleOut::LogError("Purchase Failure");
    return zData.Success;
}

void ReportSuccess(ePopupTypes zType) {
    // False, unlike after a car unlock: an upgrade brings no new car to make current.
    GaragePopups::RefreshGarage(false);
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
    GaragePopups::DismissIfOpen(zType);
}

void GoToStore(ePopupTypes zType) {
    // Closed first, so the popup isn't left standing over the store.
    GaragePopups::DismissIfOpen(zType);
    GarageLinks::OpenStore(TopBarLinks::eStoreFocus::None);
}
}  // namespace

// Property upgrade

VehiclePropertyUpgradePopupState::VehiclePropertyUpgradePopupState(
    std::shared_ptr<const VehiclePropertyUpgradePopupParams> zParams)
    : PopupState(std::move(zParams)) {
    if (!Params()) return;
    const VehicleUpgradeState& u = Params()->UpgradeState;
    Title = L::Format(L::Popup_PropertyUpgrade_Title_Format, GameDataHelper::GetUpgradeStringForUpgradeID(u.UpgradeID));
    UpgradeID = u.UpgradeID;
    Level = u.Level;
    NextLevel = u.Level + 1;
    MaxLevel = u.MaxLevel;
    // With no parts cost the share is full, which also avoids dividing by zero. Having 30 of 40
    // parts gives 0.75; 50 of 40 gives 1.25, clamped to 1, while the text below still reads 50/40.
    const float parts = u.PartsCost > 0 ? static_cast<float>(u.CurrentParts) / static_cast<float>(u.PartsCost) : 1.0f;
    PartsProgressValue = std::clamp(parts, 0.0f, 1.0f);
    PartsProgressString =
        fmt::format("{}/{}", Extensions::ToNumberString(u.CurrentParts), Extensions::ToNumberString(u.PartsCost));
    CashCost = u.CashCost;
    CanUpgrade = u.CanUpgrade(true);
}

const VehiclePropertyUpgradePopupState* VehiclePropertyUpgradePopupController::State() const {
    return GaragePopups::ActiveState<VehiclePropertyUpgradePopupState>(PopupType());
}

void VehiclePropertyUpgradePopupController::PurchaseUpgrade(eVehicle zVehicleID, eCarUpgrade zUpgradeID,
                                                            bool zPayGold) {
    // The callback is the one thing this popup adds to the shared send; it decides which popup
    // closes on success.
    SendPurchase(zVehicleID, zUpgradeID, zPayGold, &OnBuyUpgradeComplete);
}

void VehiclePropertyUpgradePopupController::OnBuyUpgradeComplete(
    const MetaEngineRequestBase::RequestCallbackData& zData) {
    if (PurchaseSucceeded(zData)) ReportSuccess(ePopupTypes::vehiclePropertyUpgrade);
}

void VehiclePropertyUpgradePopupEventProcessor::HandleEvent(UpgradeVehiclePropertyEvent& zEvent) {
    // Taken from the catalogue again, as the popup's own CashCost dates from its opening.
    const int cost = CatalogueCashCost(zEvent.VehicleID, zEvent.UpgradeID);
    // Tested ahead of the other conditions, so a lack of cash gets the alert and its store link
    // rather than the bare fail sound below. Equal amounts pass: with a price of 500, a balance of
    // 499 raises the alert and 500 goes on.
    if (User().Cash.Balance < cost) {
        EventProcessor::TriggerEvent(
            ShowAlertEvent(GameAlertHelper::GetNotEnoughCashAlert(&OnPurchaseDeclined, &OnGoToStore)));
        return;
    }
    const Game::VehicleData* record = User().Garage().GetVehicle(zEvent.VehicleID);
    // Catches what the price can't show, such as a car without a record, for which the price above
    // came out as 0.
    if (!record || !record->CanBuyUpgrade(zEvent.UpgradeID, false)) {
        Audio::Fail();
        return;
    }
    VehiclePropertyUpgradePopupController::PurchaseUpgrade(zEvent.VehicleID, zEvent.UpgradeID, zEvent.PayGold);
}

void VehiclePropertyUpgradePopupEventProcessor::OnGoToStore() { GoToStore(ePopupTypes::vehiclePropertyUpgrade); }

void VehiclePropertyUpgradePopup::BeforeFirstFrame(const PopupBaseState& zState) {
    // Restarted before the state is checked, so the entrance plays at each opening whatever state
    // arrives.
    if (auto* popIn = m_popIn.Get()) popIn->Restart();
    const auto* state = dynamic_cast<const VehiclePropertyUpgradePopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_titleLabel.Get()) title->SetText(state->Title);
    if (auto* icon = m_iconSprite.Get()) icon->SetSprite(GameDataHelper::GetUpgradeSprite(state->UpgradeID));
    // At least 1, as both shares below divide by it and MaxLevel defaults to 0. Level 3 of 10
    // shows 0.3 on the current bar and 0.4 on the next.
    const float max = static_cast<float>(std::max(state->MaxLevel, 1));
    if (auto* bar = m_currentLevelSlider.Get()) {
        theme::ShowShare(*bar, static_cast<float>(state->Level) / max);
    }
    if (auto* bar = m_nextLevelSlider.Get()) {
        theme::ShowShare(*bar, static_cast<float>(state->NextLevel) / max);
    }
    if (auto* cost = m_costView.Get()) cost->Set(eCurrency::Cash, state->CashCost);
    // Starts each opening at the beginning of a cycle. The zero step then sets the colour at once,
    // so the first frame doesn't show one left from before.
    m_timer = 0.0f;
    AdvancePulse(0.0f);
}

void VehiclePropertyUpgradePopup::UpdatePopup(const PopupBaseState& zState) {
    PopupBase::UpdatePopup(zState);
    AdvancePulse(platform::Time::Delta());
}

void VehiclePropertyUpgradePopup::AdvancePulse(float zSeconds) {
    // Never wrapped within an opening: the cosine repeats by itself, so whole cycles don't matter.
    m_timer += zSeconds;
    if (auto* image = m_nextLevelForegroundImage.Get()) image->SetColor(GetPulseColor(GetCycleProgress()));
}

float VehiclePropertyUpgradePopup::GetCycleProgress() const {
    // Turns the cosine upside down and into 0..1, which slows the pulse at both ends. With a cycle
    // of 1 second, 0 s gives 1 - (1 + 1) / 2 = 0, 0.25 s gives 0.5 and 0.5 s gives 1.
    return 1.0f - (std::cos(2.0f * std::numbers::pi_v<float> * m_timer / m_cycleDuration) + 1.0f) / 2.0f;
}

platform::Color VehiclePropertyUpgradePopup::GetPulseColor(float zProgress) const {
    // A straight blend for each channel. With the default colours only alpha moves: from 0.3 to
    // 0.7, a progress of 0.5 gives 0.3 + 0.4 * 0.5 = 0.5.
    const auto blend = [zProgress](float zFrom, float zTo) { return zFrom + (zTo - zFrom) * zProgress; };
    return {blend(m_startColor.r, m_endColor.r), blend(m_startColor.g, m_endColor.g),
            blend(m_startColor.b, m_endColor.b), blend(m_startColor.a, m_endColor.a)};
}

void VehiclePropertyUpgradePopupInputs::Bind(platform::ui::Button* zDismiss, platform::ui::Button* zUpgrade) {
    // A button that wasn't built is passed as null and skipped.
    if (zDismiss) zDismiss->SetOnClick(&OnDismissPressed);
    if (zUpgrade) zUpgrade->SetOnClick(&OnUpgradePressed);
}

void VehiclePropertyUpgradePopupInputs::OnDismissPressed() {
    Audio::ClosePopup();
    EventProcessor::TriggerUserInputEvent(
        ChangePopupPhaseEvent(ePopupTypes::vehiclePropertyUpgrade, ePopupPhase::DISMISSED));
}

void VehiclePropertyUpgradePopupInputs::OnUpgradePressed() {
    const auto* state =
        GaragePopups::ActiveState<VehiclePropertyUpgradePopupState>(ePopupTypes::vehiclePropertyUpgrade);
    // Both are needed: the popup's state names the upgrade, and the garage names the car.
    if (!state || !CurrentGarageState()) return;
    EventProcessor::TriggerUserInputEvent(UpgradeVehiclePropertyEvent(DisplayedCar(), state->UpgradeID, false));
    Audio::MakePurchase();  // before any check, as the press is felt at once
}

// Star upgrade

VehicleStarUpgradePopupState::VehicleStarUpgradePopupState(std::shared_ptr<const VehicleStarUpgradePopupParams> zParams)
    : PopupState(std::move(zParams)) {
    if (!Params()) return;
    // Refers into the params, so everything the popup shows is copied out here. Level takes the
    // next star level, not the one the car has.
    const VehicleStarUpgradeState& s = Params()->VehicleStarState;
    Title =
        L::Format(L::Popup_StarUpgrade_Title_Format, GameDataHelper::GetUpgradeStringForUpgradeID(eCarUpgrade::Star));
    Level = s.NextLevel;
    CurrentUpgrades = s.CurrentUpgrades;
    UpgradeCost = s.UpgradeRequirement;
    CurrentCash = s.CurrentCash;
    CashCost = s.CashCost;
    CurrentGold = s.CurrentGold;
    GoldCost = s.GoldCost;
}

void VehicleStarUpgradePopupController::PurchaseUpgrade(eVehicle zVehicleID, eCarUpgrade zUpgradeID, bool zPayGold) {
    SendPurchase(zVehicleID, zUpgradeID, zPayGold, &OnBuyUpgradeComplete);
}

void VehicleStarUpgradePopupController::OnBuyUpgradeComplete(const MetaEngineRequestBase::RequestCallbackData& zData) {
    if (!PurchaseSucceeded(zData)) return;
    // These are the steps a star purchase adds to a property purchase: notifications are rebuilt
    // before the garage refresh, and the app rater is requested last, after the popup has been
    // dismissed.
    NotificationHandler::RecreateAll();
    ReportSuccess(ePopupTypes::vehicleStarUpgrade);
    EventProcessor::TriggerEvent(RequestAppRaterMetaEvent());
}

void VehicleStarUpgradePopupEventProcessor::HandleEvent(UpgradeVehicleStarEvent& zEvent) {
    const int cash = CatalogueCashCost(zEvent.VehicleID, zEvent.UpgradeID);
    // There is one catalogue price, in cash; the gold price is converted from it. Price and
    // balance must follow the same PayGold choice, or the comparison below would mix currencies.
    const int price = zEvent.PayGold ? Game::UpgradeGameData::GoldForCash(cash) : cash;
    const int balance = zEvent.PayGold ? User().Gold.Balance : User().Cash.Balance;
    if (balance < price) {
        EventProcessor::TriggerEvent(
            ShowAlertEvent(zEvent.PayGold ? GameAlertHelper::GetNotEnoughGoldAlert(&OnStay, &OnGoToStore)
                                          : GameAlertHelper::GetNotEnoughCashAlert(&OnStay, &OnGoToStore)));
        return;
    }
    // Played once the balance is found sufficient, without waiting for the reply. Both of the
    // popup's buttons send Star, so they get the level-up sound.
    if (zEvent.UpgradeID == eCarUpgrade::Star) {
        Audio::LevelUp();
    } else {
        Audio::MakePurchase();
    }
    VehicleStarUpgradePopupController::PurchaseUpgrade(zEvent.VehicleID, zEvent.UpgradeID, zEvent.PayGold);
}

void VehicleStarUpgradePopupEventProcessor::OnGoToStore() { GoToStore(ePopupTypes::vehicleStarUpgrade); }

void VehicleStarUpgradePopup::BeforeFirstFrame(const PopupBaseState& zState) {
    if (auto* popIn = m_popIn.Get()) popIn->Restart();
    const auto* state = dynamic_cast<const VehicleStarUpgradePopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_titleLabel.Get()) title->SetText(state->Title);
    // Shows the row as it will look after the purchase.
    if (auto* stars = m_starLevelView.Get()) stars->SetStarLevel(state->Level);
    // Both prices are as they stood at opening; the event handler works out the one to be paid
    // again.
    if (auto* cash = m_cashCostView.Get()) cash->Set(eCurrency::Cash, state->CashCost);
    if (auto* gold = m_goldCostView.Get()) gold->Set(eCurrency::Gold, state->GoldCost);
}

void VehicleStarUpgradePopupInputs::Bind(platform::ui::Button* zDismiss, platform::ui::Button* zCash,
                                         platform::ui::Button* zGold) {
    if (zDismiss) zDismiss->SetOnClick(&OnDismissPressed);
    if (zCash) zCash->SetOnClick(&OnUpgradeCashPressed);
    if (zGold) zGold->SetOnClick(&OnUpgradeGoldPressed);
}

void VehicleStarUpgradePopupInputs::OnDismissPressed() {
    EventProcessor::TriggerUserInputEvent(
        ChangePopupPhaseEvent(ePopupTypes::vehicleStarUpgrade, ePopupPhase::DISMISSED));
}

void VehicleStarUpgradePopupInputs::Press(bool zPayGold) {
    // Unlike the property popup's press, this needs no popup state, since the upgrade is always
    // Star. The garage must exist to name the car.
    if (!CurrentGarageState()) return;
    EventProcessor::TriggerUserInputEvent(UpgradeVehicleStarEvent(DisplayedCar(), eCarUpgrade::Star, zPayGold));
}

}  // namespace Tessarine
