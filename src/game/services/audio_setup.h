// Puts the game's sound into a scene: the three audio components with the shipped clips, loops and volumes.
#pragma once

namespace platform {
class Node;
}

namespace Tessarine {

// Adds the nodes "Audio", "Music" and "EngineSound" under zParent. Once a run, in the scene that lasts.
void BuildAudioServices(platform::Node& zParent);

}  // namespace Tessarine
