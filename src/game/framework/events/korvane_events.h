// The title's processors and the game-state flag events: offline, waiting for the network, rebooting.
#pragma once

#include "game/framework/events/game_events.h"

namespace Tessarine {

// Declared ahead because the processor's handlers name these events, while the events' base names
// the processor.
struct SetGameOfflineEvent;
struct SetGameWaitingForNetworkEvent;
struct SetGameRebootingEvent;
struct ShowOfflineOrRestartAlertEvent;

// Owns the backend, race-session and on-boarding processors, which their issues' wiring adds.
class KorvaneGameEventProcessor final : public GameEventProcessor {
public:
    // Overloads declared here hide the inherited ones, so the using-declaration below keeps
    // RestartGameEvent callable on this class.
    void HandleEvent(SetGameOfflineEvent& zEvent);
    void HandleEvent(SetGameWaitingForNetworkEvent& zEvent);
    void HandleEvent(SetGameRebootingEvent& zEvent);
    void HandleEvent(ShowOfflineOrRestartAlertEvent& zEvent);
    using GameEventProcessor::HandleEvent;
};

class KorvaneEventProcessor final : public EventProcessor {
public:
    // Typed as the title's root, so GameProcessor() can be reached without casting Instance.
    static inline KorvaneEventProcessor* GameInstance = nullptr;
    KorvaneEventProcessor();
    ~KorvaneEventProcessor() override;
    KorvaneGameEventProcessor& GameProcessor() { return *m_game; }

private:
    KorvaneGameEventProcessor* m_game = nullptr;
};

using KorvaneGameEventBase = EventArea<GameEventBase, KorvaneGameEventProcessor>;

// When the root's GameEventProcessor child is the title's processor, the next handshake's Child
// call returns that same object, cast to its own class.
struct SetGameOfflineEvent final : Event<SetGameOfflineEvent, KorvaneGameEventBase> {
    explicit SetGameOfflineEvent(bool zOffline) : Offline(zOffline) {}
    const bool Offline;
};

struct SetGameWaitingForNetworkEvent final : Event<SetGameWaitingForNetworkEvent, KorvaneGameEventBase> {
    explicit SetGameWaitingForNetworkEvent(bool zWaiting) : IsWaitingForNetwork(zWaiting) {}
    const bool IsWaitingForNetwork;
};

struct SetGameRebootingEvent final : Event<SetGameRebootingEvent, KorvaneGameEventBase> {
    explicit SetGameRebootingEvent(bool zRebooting) : Rebooting(zRebooting) {}
    const bool Rebooting;
};

// Carries no data, as its class alone picks the handler. Being an Event and not a UserInput, it
// skips the input slot.
struct ShowOfflineOrRestartAlertEvent final : Event<ShowOfflineOrRestartAlertEvent, KorvaneGameEventBase> {};

}  // namespace Tessarine
