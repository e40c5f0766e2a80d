/*
 * Carries out what the player does in the garage. Events reach the processor, which finds the
 * controller for the current run and calls it; the controller changes the garage state and raises
 * further events for requests, alerts and popups. Most methods return quietly when the garage
 * state is absent, so a late event does no harm. The two monitors work the other way round: they
 * read the state once the garage is settled and raise events for finished upgrades and for hints.
 */
#include "game/garage/garage_controller.h"

#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/framework/core/console_out.h"
#include "game/framework/state/korvane_controller.h"
#include "game/garage/custom_item/custom_item_popup.h"
#include "game/garage/unlock_car/unlock_car_popup.h"
#include "game/services/audio.h"
#include "game/shell/alerts/alert_builders.h"
#include "game/shell/onboarding/onboarding.h"

namespace Tessarine {

namespace {
using Game::GameData;
using Game::MetaData;
using eAction = GarageModeChangeCustomItemEvent::eCustomizationAction;

Game::UserData& User() { return MetaData::Instance().User(); }
}  // namespace

// The link is empty until WireStoreScreen sets it, hence the test before the call.
void GarageLinks::OpenStore(TopBarLinks::eStoreFocus zFocus) {
    const auto open = TopBarLinks::Instance().openStore;
    if (open) {
        open(zFocus);
    } else {
        ConsoleOut::LogError("The top bar's link openStore is not set; the garage cannot open the store");
    }
}

// Returns null while there is no game instance. A controller found here may still have no garage
// state, which is why the methods check for it again.
GarageModeController* GarageModeController::Find() {
    KorvaneGameController* game = KorvaneGameController::GameInstance;
    return game ? game->GameModes().GetController<GarageModeController>(eMode::Garage) : nullptr;
}

void GarageModeController::ChangeLayout(GarageMode::eLayout zLayout) {
    IWritableGarageModeState* state = WritableState();
    if (!state) return;
    // Asking for the current layout is logged and dropped before the sound plays or the selection
    // is touched.
    if (zLayout == state->CurrentLayout()) {
        ConsoleOut::LogError("Trying to change garage layout to {} which is already on screen", zLayout);
        return;
    }
    // Must run while the customise layout is still current, before SetCurrentLayout replaces it.
    if (state->CurrentLayout() == GarageMode::eLayout::Customise) state->DeselectInvalidCustomisation();
    Audio::OpenSubMenu();
    state->SetCurrentLayout(zLayout);
    // The customise layout presses its rims tab itself, which clears that tab's pin a frame later.
    if (zLayout == GarageMode::eLayout::Customise) ChangeCustomization(eCustomisation::Rim, false);
}

// Both flags of use appear in this file: the tab event passes true, and entering the customise
// layout passes false. The kind is set first because the clearing acts on the current one.
void GarageModeController::ChangeCustomization(eCustomisation zKind, bool zClearNotif) {
    GarageModeState* state = GarageState();
    if (!state) return;
    state->SetCurrentCustomization(zKind);
    if (zClearNotif) state->ClearCurrentCustomNotification();
}

void GarageModeController::CycleVehicle(int zDirection) {
    IWritableGarageModeState* state = WritableState();
    if (!state) return;
    Audio::ScrollItem();
    // Stores the new index first; UpdateVehicle and the lookup below then work from the car now
    // displayed.
    state->VehicleChanged(Game::GameDataHelper::CycleVehicleDisplayIndex(state->DisplayVehicleIndex(), zDirection));
    state->UpdateVehicle();
    const eVehicle car = Game::GameDataHelper::GetVehicleForDisplayIndex(state->DisplayVehicleIndex());
    const Game::VehicleData* record = User().Garage().GetVehicle(car);
    // A locked car can be displayed but is not sent as the selected one. A car without a record
    // counts as locked here.
    if (record && record->IsUnlocked) EventProcessor::TriggerEvent(SelectVehicleMetaEvent(car));
}

// After a purchase the displayed car is also sent as the selected one, before the state is
// rebuilt. Otherwise only the rebuild happens.
void GarageModeController::RefreshVehicle(bool zAfterPurchase) {
    IWritableGarageModeState* state = WritableState();
    if (!state) return;
    if (zAfterPurchase) {
        EventProcessor::TriggerEvent(
            SelectVehicleMetaEvent(Game::GameDataHelper::GetVehicleForDisplayIndex(state->DisplayVehicleIndex())));
    }
    state->UpdateVehicle();
}

void GarageModeController::RefreshInventory() {
    IWritableGarageModeState* state = WritableState();
    if (!state) return;
    state->UpdateCrates();
    state->UpdateInventory();
}

// Checks that the player can pay in the chosen way and then opens the unlock popup; nothing is
// spent here. Gold and blueprints are alternatives, so just the chosen one is compared.
void GarageModeController::UnlockVehicle(eVehicle zVehicle, bool zUseGold) {
    const Game::BlueprintGameData* entry = GameData::Instance().Blueprints.GetBlueprintGameData(zVehicle);
    const int goldNeeded = entry ? entry->GetRequiredGoldToUnlock() : 0;
    const int blueprintsNeeded = entry ? entry->GetRequiredBlueprintsToUnlock() : 0;
    // An exact balance passes: with 200 gold needed, 200 opens the popup and 199 brings up the
    // alert.
    if (zUseGold && User().Gold.Balance < goldNeeded) {
        EventProcessor::TriggerEvent(
            ShowAlertEvent(GameAlertHelper::GetNotEnoughGoldAlert(&OnDeclineModeGoldPressed, &OnGoToStorePressed)));
        return;
    }
    const Game::VehicleData* record = User().Garage().GetVehicle(zVehicle);
    // No record of the car means no blueprints to count, so it is refused like a shortfall.
    if (!zUseGold && (!record || record->Blueprints < blueprintsNeeded)) {
        Audio::Fail();
        EventProcessor::TriggerEvent(
            ShowAlertEvent(GameAlertHelper::GetNotEnoughBlueprintsAlert(&OnDismissedBlueprintsPressed)));
        return;
    }
    Audio::RequestConfirmation();
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<VehicleUnlockPopupParams>(zVehicle, zUseGold)));
}

void GarageModeController::OnGoToStorePressed() { GarageLinks::OpenStore(TopBarLinks::eStoreFocus::None); }

void GarageModeController::OpenCrate(eCrate zCrate) {
    // Calling an empty std::function throws, so the link is tested first. The owned count is read
    // at this moment and handed to the popup.
    if (const auto open = GarageLinks::openCrate) open(zCrate, User().Inventory().GetTotalCratesOwned(zCrate));
}

void GarageModeController::BuyCrate(eCrate zCrate) {
    if (const auto buy = GarageLinks::buyCrate) buy(zCrate);
}

// Changes the selection in the state and rebuilds the customisation, without raising an event to
// equip the item.
void GarageModeController::SelectCustomItem(eCustomisation zKind, int zVariant) {
    IWritableGarageModeState* state = WritableState();
    if (!state) return;
    state->SetSelectedID(zKind, zVariant);
    state->UpdateCustomization();
}

void GarageModeController::EquipCustomItem(eCustomisation zKind, int zVariant) {
    IWritableGarageModeState* state = WritableState();
    if (!state) return;
    const int kind = static_cast<int>(zKind);
    // Kinds with values 0 to 3 are selected and equipped. Any other value, such as 4, skips both
    // and goes straight to the rebuild below.
    if (kind >= 0 && kind <= 3) {
        state->SetSelectedID(zKind, zVariant);
        const eVehicle car = Game::GameDataHelper::GetVehicleForDisplayIndex(state->DisplayVehicleIndex());
        EventProcessor::TriggerEvent(SelectCustomizationEvent(car, zKind, zVariant));
    }
    state->UpdateCustomization();
}

// Just opens the purchase popup for the displayed car. The cash check and the request come later,
// when the player presses buy there.
void GarageModeController::BuyCustomItem(eCustomisation zKind, int zVariant) {
    const IWritableGarageModeState* state = WritableState();
    if (!state) return;
    const eVehicle car = Game::GameDataHelper::GetVehicleForDisplayIndex(state->DisplayVehicleIndex());
    EventProcessor::TriggerEvent(ShowPopupEvent(std::make_shared<PurchaseCustomItemPopupParams>(car, zKind, zVariant)));
}

namespace {
// Shared by the handlers below, so an event that arrives without a controller is logged in one
// place and then dropped.
GarageModeController* Controller() {
    GarageModeController* controller = GarageModeController::Find();
    if (!controller) ConsoleOut::LogError("No garage controller for a garage event");
    return controller;
}
}  // namespace

void GarageModeEventProcessor::HandleEvent(GarageModeChangeLayoutEvent& zEvent) {
    if (auto* c = Controller()) c->ChangeLayout(zEvent.Layout);
}

void GarageModeEventProcessor::HandleEvent(GarageModeCycleVehicleEvent& zEvent) {
    GarageModeController* c = Controller();
    if (!c) return;
    if (zEvent.CycleDirection == GarageModeCycleVehicleEvent::eCycleDirection::previous) c->PreviousVehicle();
    if (zEvent.CycleDirection == GarageModeCycleVehicleEvent::eCycleDirection::next) c->NextVehicle();
}

void GarageModeEventProcessor::HandleEvent(GarageModeChangeCustomizationEvent& zEvent) {
    // A tab chosen by the player clears its notification, unlike the automatic choice made in
    // ChangeLayout.
    if (auto* c = Controller()) c->ChangeCustomization(zEvent.Customization, true);
}

void GarageModeEventProcessor::HandleEvent(GarageModeChangeCustomItemEvent& zEvent) {
    GarageModeController* c = Controller();
    if (!c) return;
    switch (zEvent.Action) {
        // None is accepted silently; an unlisted action is logged.
        case eAction::None: break;
        case eAction::Select: c->SelectCustomItem(zEvent.CustomType, zEvent.ItemID); break;
        case eAction::Equip: c->EquipCustomItem(zEvent.CustomType, zEvent.ItemID); break;
        case eAction::Buy: c->BuyCustomItem(zEvent.CustomType, zEvent.ItemID); break;
        default: ConsoleOut::LogError("Customization Action {} is not implemented.", zEvent.Action); break;
    }
}

void GarageModeEventProcessor::HandleEvent(GarageModeUnlockVehicleEvent& zEvent) {
    if (auto* c = Controller()) c->UnlockVehicle(zEvent.VehicleID, zEvent.UseGold);
}

void GarageModeEventProcessor::HandleEvent(GarageModeOpenCrateEvent& zEvent) {
    GarageModeController* c = Controller();
    if (!c) return;
    // One owned crate is enough to open; with none, the same press leads to buying instead.
    if (User().Inventory().GetTotalCratesOwned(zEvent.CrateID) > 0) {
        c->OpenCrate(zEvent.CrateID);
    } else {
        Audio::OpenSubMenu();
        c->BuyCrate(zEvent.CrateID);
    }
}

void GarageModeEventProcessor::HandleEvent(GarageModeUpgradeEvent& zEvent) {
    // Each constructor of the event fills one of the two pointers. The alert is tested first, and
    // an event built from a null pointer shows nothing.
    if (zEvent.AlertParams) {
        EventProcessor::TriggerEvent(ShowAlertEvent(zEvent.AlertParams));
    } else if (zEvent.PopupParams) {
        EventProcessor::TriggerEvent(ShowPopupEvent(zEvent.PopupParams));
    }
}

void GarageModeEventProcessor::HandleEvent(GarageModeRefreshVehicleEvent& zEvent) {
    if (auto* c = Controller()) c->RefreshVehicle(zEvent.IsAfterPurchase);
}

void GarageModeEventProcessor::HandleEvent(GarageModeRefreshInventoryEvent&) {
    if (auto* c = Controller()) c->RefreshInventory();
}

// The transition test keeps the monitors still while screens change, even if the garage already
// counts as the current mode.
bool IsGarageSettled() {
    const GameStateBase& game = StateManager::Common();
    return !game.Transitions().IsTransitioning() && game.Modes().IsCurrentMode(eMode::Garage);
}

bool GarageUpgradesMonitor::IsActive() { return IsGarageSettled(); }

void GarageUpgradesMonitor::Update() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    Game::VehicleData* record = User().Garage().GetVehicle(state->VehicleID());
    // Passes false, so the controller rebuilds the car without sending it as selected again.
    if (record && record->CheckForFinishedUpgrades())
        EventProcessor::TriggerEvent(GarageModeRefreshVehicleEvent(false));
}

bool GarageOnBoardingMonitor::IsActive() { return IsGarageSettled(); }

// Tries the hints in the order unlock, upgrade, level up, and returns after showing one, so an
// update raises at most one hint.
void GarageOnBoardingMonitor::Update() {
    const GarageModeState* state = CurrentGarageState();
    if (!state) return;
    const Game::OnBoardingState& hints = Game::OnBoardingState::Instance();
    // A hint is on offer when it is not yet done and no other is in progress. While unlock_car is
    // in progress, for instance, all three are held back.
    const auto offer = [&hints](eOnBoarding zStep) {
        return !hints.IsOnBoardingDone(zStep) && hints.OnBoardingInProgress() == eOnBoarding::none;
    };
    const auto show = [](eOnBoarding zStep) {
        EventProcessor::TriggerUserInputEvent(Game::OnBoardingShowEvent(zStep));
    };
    if (offer(eOnBoarding::unlock_car) && !state->IsVehicleUnlocked()) {
        show(eOnBoarding::unlock_car);
        return;
    }
    // The two remaining hints concern the upgrade layout, so any other layout ends the search
    // here.
    if (state->CurrentLayout() != GarageMode::eLayout::Upgrade) return;
    if (offer(eOnBoarding::upgrade_car)) {
        bool upgradable = false;
        for (const auto& upgrade : state->VehicleUpgrades()) upgradable = upgradable || upgrade->CanUpgrade(false);
        const PopupBaseState* top = StateManager::Common().Popups().GetTopActiveState();
        // The popup has to be on top and fully on; one in another phase does not count.
        const bool popupShown =
            top && top->PopupType() == ePopupTypes::vehiclePropertyUpgrade && top->Phase() == ePopupPhase::ON;
        // Either reason will do: an upgrade popup already open brings the hint even when no
        // upgrade is available.
        if (upgradable || popupShown) {
            show(eOnBoarding::upgrade_car);
            return;
        }
    }
    // Reached when the upgrade hint is not on offer, or is but has nothing to point at, so it does
    // not block this one.
    if (offer(eOnBoarding::levelup_car) && state->VehicleStarUpgrade()->CanUpgrade(false)) {
        show(eOnBoarding::levelup_car);
    }
}

}  // namespace Tessarine
