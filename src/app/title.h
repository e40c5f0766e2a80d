// The seam between the device and the game: called once the device is up and before the first frame.
#pragma once

#include <string>

namespace app {

// Registers the game's scenes and creates its root node.
void StartTitle();

// Opens a screen or popup of the front end by its mode or popup name ("Store", "dailyTasks", "openCrate:epic"), as
// the screens that lead to it would; the scripted player uses it to reach screens without the ones before them.
// False for a name that opens nothing.
bool OpenForScript(const std::string& zName);

}  // namespace app
