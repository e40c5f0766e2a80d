// How the store joins the title and the platform's store: its state, processor, controller and monitors, the top
// bar's and the purchase popups' ways in, the product list from the catalogue, and the player's confirmation of each
// purchase on the device.
#pragma once

namespace Tessarine {

class KorvaneModesControllerHolder;
class ModeEventProcessor;
class MonitorsManager;

void RegisterStoreState();
void AddStoreProcessor(ModeEventProcessor& zModes);
void AddStoreController(KorvaneModesControllerHolder& zHolder);
void WireStoreScreen(MonitorsManager& zMonitors);

}  // namespace Tessarine
