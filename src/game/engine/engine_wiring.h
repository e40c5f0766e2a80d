// Plugs the driving engine bridge into the title's frame and start-up, and the car into the engine sound, which
// must exist by then.
#pragma once

namespace Tessarine::Game::KVEngine {

void InstallEngineHooks();

}  // namespace Tessarine::Game::KVEngine
