// Plugs the game data into the title: loading at start-up, and the seams to the game state and the sound.
#pragma once

namespace Tessarine::Game {

// Call once, before the app root is created. A broken shipped catalogue then stops start-up with GameDataLoadError.
void InstallDataHooks();

}  // namespace Tessarine::Game
