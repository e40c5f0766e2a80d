// The Endless race's screens around the race itself, as the title puts them in: the pre-race screen, the results
// screen and the claim-reward popup, with their states, controllers, processors and the links they fill in.
#pragma once

namespace Tessarine {

class GameEventProcessor;
class KorvaneGameController;

// Their objects in the root scene.
void BuildEndlessScreens();
void RegisterEndlessScreenStates();
void AddEndlessScreenProcessors(GameEventProcessor& zGame);
void AddEndlessScreenControllers(KorvaneGameController& zGame);
// The purchase popups' links back to the pre-race screen, and where a finished race goes.
void WireEndlessScreens();

}  // namespace Tessarine
