// The game's processor, which owns the area processors, and the events that belong to the game as a whole.
#pragma once

#include "game/framework/events/event.h"

namespace Tessarine {

struct RestartGameEvent;

class GameEventProcessor : public EventProcessorNode {
public:
    GameEventProcessor();
    void HandleEvent(RestartGameEvent& zEvent);
};

using GameEventBase = EventArea<EventBase, GameEventProcessor>;

// The camera area is wired like the others; no camera event exists yet.
class CameraEventProcessor final : public EventProcessorNode {};
using CameraEventBase = EventArea<GameEventBase, CameraEventProcessor>;

// Controllers and states reset, then back through the Loading screen to Boot.
struct RestartGameEvent final : UserInput<RestartGameEvent, GameEventBase> {};

}  // namespace Tessarine
