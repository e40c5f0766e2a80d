// How the garage and its popups join the title: their states, processors, controllers, monitors and scene objects.
#pragma once

#include <memory>
#include <string>

namespace Tessarine {

class GameEventProcessor;
class KorvaneGameController;
class MonitorsManager;
struct PopupParams;

void RegisterGarageStates();
void AddGarageProcessors(GameEventProcessor& zGame);
void AddGarageControllers(KorvaneGameController& zGame);
// The upgrades monitor first, so that a finished timer is applied before anything else reads the car.
void RegisterGarageUpgradesMonitor(MonitorsManager& zMonitors);
void RegisterGarageOnBoardingMonitor(MonitorsManager& zMonitors);
// The five popups' objects in the root scene.
void BuildGaragePopups();
// A garage popup by its type's name, for the scripted player, about the player's current car: "NAME[:KIND]" with
// an upgrade kind, a customisation kind, or "gold" for an unlock. Null for another name.
std::shared_ptr<PopupParams> GaragePopupByName(const std::string& zName);

}  // namespace Tessarine
