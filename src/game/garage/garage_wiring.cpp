/*
 * Plugs the garage into the game's framework by handing over its state creators, event processors,
 * controllers, monitors and popup builders. Each of the five popups has an entry in the state,
 * processor, controller and build functions, so a new popup has to be added to all four.
 */
#include "game/garage/garage_wiring.h"

#include "game/framework/state/korvane_controller.h"
#include "game/garage/custom_item/custom_item_popup.h"
#include "game/garage/garage_controller.h"
#include "game/garage/skip_upgrade/skip_upgrade_popup.h"
#include "game/garage/unlock_car/unlock_car_popup.h"
#include "game/garage/upgrade/upgrade_popups.h"

namespace Tessarine {

// Registers a creator function for each type, so no garage state is built by this call.
void RegisterGarageStates() {
    ModeStateFactory::Register(eMode::Garage, &ModeStateFactory::Create<GarageModeState>);
    PopupsStateFactory::Register(ePopupTypes::vehiclePropertyUpgrade,
                                 &PopupsStateFactory::Create<VehiclePropertyUpgradePopupState>);
    PopupsStateFactory::Register(ePopupTypes::vehicleStarUpgrade,
                                 &PopupsStateFactory::Create<VehicleStarUpgradePopupState>);
    PopupsStateFactory::Register(ePopupTypes::skipPropertyUpgrade,
                                 &PopupsStateFactory::Create<SkipPropertyUpgradePopupState>);
    PopupsStateFactory::Register(ePopupTypes::vehicleUnlock, &PopupsStateFactory::Create<VehicleUnlockPopupState>);
    PopupsStateFactory::Register(ePopupTypes::purchaseCustomItem,
                                 &PopupsStateFactory::Create<PurchaseCustomItemPopupState>);
}

void AddGarageProcessors(GameEventProcessor& zGame) {
    // The parent processors must already be in the tree. If one is missing, its garage children
    // are left out without a message, and the other group is still tried.
    if (auto* modes = zGame.Child<ModeEventProcessor>()) modes->AddChild<GarageModeEventProcessor>();
    if (auto* popups = zGame.Child<PopupsEventProcessor>()) {
        popups->AddChild<VehiclePropertyUpgradePopupEventProcessor>();
        popups->AddChild<VehicleStarUpgradePopupEventProcessor>();
        popups->AddChild<SkipPropertyUpgradePopupEventProcessor>();
        popups->AddChild<VehicleUnlockPopupEventProcessor>();
        popups->AddChild<PurchaseCustomItemPopupEventProcessor>();
    }
}

void AddGarageControllers(KorvaneGameController& zGame) {
    zGame.GameModes().CreateController<GarageModeController>();
    // The holder takes over ownership of each popup controller through its unique_ptr.
    KorvanePopupsControllerHolder& popups = zGame.GamePopups();
    popups.AddController(std::make_unique<VehiclePropertyUpgradePopupController>());
    popups.AddController(std::make_unique<VehicleStarUpgradePopupController>());
    popups.AddController(std::make_unique<SkipPropertyUpgradePopupController>());
    popups.AddController(std::make_unique<VehicleUnlockPopupController>());
    popups.AddController(std::make_unique<PurchaseCustomItemPopupController>());
}

// The manager becomes the owner of the monitor. The onboarding monitor has a call of its own, so
// registering one does not bring in the other.
void RegisterGarageUpgradesMonitor(MonitorsManager& zMonitors) {
    zMonitors.RegisterMonitor(std::make_unique<GarageUpgradesMonitor>());
}

void RegisterGarageOnBoardingMonitor(MonitorsManager& zMonitors) {
    zMonitors.RegisterMonitor(std::make_unique<GarageOnBoardingMonitor>());
}

// Builds the popups only; their states and controllers come from the registrations above.
void BuildGaragePopups() {
    BuildVehiclePropertyUpgradePopup();
    BuildVehicleStarUpgradePopup();
    BuildSkipPropertyUpgradePopup();
    BuildVehicleUnlockPopup();
    BuildPurchaseCustomItemPopup();
}

}  // namespace Tessarine
