// How the garage and its popups join the title: their states, processors, controllers, monitors and scene objects.
#pragma once

namespace Tessarine {

class GameEventProcessor;
class KorvaneGameController;
class MonitorsManager;

void RegisterGarageStates();
void AddGarageProcessors(GameEventProcessor& zGame);
void AddGarageControllers(KorvaneGameController& zGame);
// The upgrades monitor first, so that a finished timer is applied before anything else reads the car.
void RegisterGarageUpgradesMonitor(MonitorsManager& zMonitors);
void RegisterGarageOnBoardingMonitor(MonitorsManager& zMonitors);
// The five popups' objects in the root scene.
void BuildGaragePopups();

}  // namespace Tessarine
