// The steps and targets that know the game: its screens and popups as targets, the backend's reachability and
// clocks, and a monkey that plays at random without ever quitting.
#pragma once

namespace drive {

void RegisterGameSteps();

}  // namespace drive
