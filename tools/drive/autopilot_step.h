// The scripted player's autopilot step: one finger that drives the race, fed to the game as a mouse would be.
#pragma once

namespace drive {

// "autopilot on [left|right]|off|crash": on drives the race well, taking the given side at every fork (alternating
// from the left without one), crash drives it into the traffic or the barrier, off lifts the finger. It acts once a
// frame, behind the steps that follow, until it is turned off.
void RegisterAutopilotStep();

}  // namespace drive
