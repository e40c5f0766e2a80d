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
// Where a finished race goes: the results screen.
void WireEndlessScreens();

}  // namespace Tessarine
