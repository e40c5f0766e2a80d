/*
 * Carries the unlock confirmation from the popup's opening to the reply. The state copies the
 * request and looks up a name and price, and the view is filled from it once, before the first
 * frame. Pressing unlock raises an event whose handler plays a sound and sends the request. A
 * static callback takes the reply: it ends the waiting that was raised before sending and, on
 * success, refreshes the garage and closes the popup.
 */
#include "game/garage/unlock_car/unlock_car_popup.h"

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/overlays.h"
#include "game/garage/popup_parts.h"
#include "game/services/audio.h"
#include "game/services/localization.h"
#include "game/shell/currency_view.h"

namespace Tessarine {

namespace {
using Game::GameDataHelper;
using L = Localization;
using eCurrency = Game::GameDataTypes::eCurrency;
}  // namespace

// Without params the fields keep their header defaults. A car with no blueprint entry still gets
// its ID and name, but Cost stays 0.
VehicleUnlockPopupState::VehicleUnlockPopupState(std::shared_ptr<const VehicleUnlockPopupParams> zParams)
    : PopupState(std::move(zParams)) {
    if (!Params()) return;
    VehicleID = Params()->VehicleID;
    UseGold = Params()->UseGold;
    VehicleName = GameDataHelper::GetVehicleDisplayNameFromID(VehicleID);
    if (const auto* entry = Game::GameData::Instance().Blueprints.GetBlueprintGameData(VehicleID)) {
        Cost = UseGold ? entry->GetRequiredGoldToUnlock() : entry->GetRequiredBlueprintsToUnlock();
    }
}

void VehicleUnlockPopupController::UnlockVehicle(eVehicle zVehicleID, bool zUseGold) {
    // Raised before the request goes out, so that a reply handled during the send still clears it
    // afterwards; the other order could leave the game waiting.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    UnlockCarMetaEvent unlock(GameDataHelper::GetVehicleNameFromID(zVehicleID), zUseGold);
    unlock.SetCallbackMethod(&OnUnlockComplete);
    EventProcessor::TriggerEvent(unlock);
}

void VehicleUnlockPopupController::OnUnlockComplete(const MetaEngineRequestBase::RequestCallbackData& zData) {
    // Cleared before the result is looked at, so a failed request also ends the wait. The popup
    // then stays open.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    if (!zData.Success) return;
    // After a purchase: the garage makes the new car the player's current one.
    GaragePopups::RefreshGarage(true);
    GaragePopups::DismissIfOpen(ePopupTypes::vehicleUnlock);
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(true, true));
}

void VehicleUnlockPopupEventProcessor::HandleEvent(VehicleUnlockPopupUnlockEvent& zEvent) {
    if (zEvent.UseGold) {
        Audio::MakePurchase();
    } else {
        Audio::Unlock();
    }
    VehicleUnlockPopupController::UnlockVehicle(zEvent.VehicleID, zEvent.UseGold);
}

void VehicleUnlockPopup::BeforeFirstFrame(const PopupBaseState& zState) {
    if (auto* popIn = m_popIn.Get()) popIn->Restart();
    // A state of another kind leaves the texts and price as they were built.
    const auto* state = dynamic_cast<const VehicleUnlockPopupState*>(&zState);
    if (!state) return;
    if (auto* title = m_title.Get()) title->SetText(std::string(L::Popup_ConfirmUnlock_Title.Str));
    if (auto* message = m_message.Get())
        message->SetText(L::Format(L::Popup_ConfirmUnlock_Message_Format, state->VehicleName));
    if (auto* cost = m_costView.Get()) {
        if (state->UseGold) {
            cost->Set(eCurrency::Gold, state->Cost);
        } else {
            // Blueprints belong to one car, so this price needs the car's ID as well as the
            // amount.
            cost->SetForBlueprint(state->Cost, state->VehicleID);
        }
    }
}

void VehicleUnlockPopupInputs::Bind(platform::ui::Button* zClose, platform::ui::Button* zUnlock) {
    if (zClose) zClose->SetOnClick(&OnClosePressed);
    if (zUnlock) zUnlock->SetOnClick(&OnUnlockPressed);
}

void VehicleUnlockPopupInputs::OnClosePressed() {
    EventProcessor::TriggerUserInputEvent(ChangePopupPhaseEvent(ePopupTypes::vehicleUnlock, ePopupPhase::DISMISSED));
}

void VehicleUnlockPopupInputs::OnUnlockPressed() {
    const auto* state = GaragePopups::ActiveState<VehicleUnlockPopupState>(ePopupTypes::vehicleUnlock);
    // Car and currency are taken from the state at the press; with no active state nothing is
    // sent.
    if (state) EventProcessor::TriggerUserInputEvent(VehicleUnlockPopupUnlockEvent(state->VehicleID, state->UseGold));
}

}  // namespace Tessarine
