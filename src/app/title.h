// The seam between the device and the game: called once the device is up and before the first frame.
#pragma once

#include <string>

namespace app {

// Registers the game's scenes and creates its root node.
void StartTitle();

}  // namespace app
