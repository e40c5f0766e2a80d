// What the two stage scenes hold: the play camera with the road drawn into it, the sun, the car shaders' globals and
// the scene's stage control.
#pragma once

#include "platform/scene/node.h"

namespace Tessarine::Game::KVEngine {

void BuildFrontEndStage(platform::Node& zScene);
void BuildPlayStage(platform::Node& zScene);

}  // namespace Tessarine::Game::KVEngine
