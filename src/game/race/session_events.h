// The events of a race session, and the processor that routes them to the current session's processor.
#pragma once

#include <array>
#include <string>

#include "game/framework/events/korvane_events.h"
#include "game/race/session_state.h"

namespace Tessarine::Game {

// Declared ahead because the header that defines it includes this one; pointers and references are
// enough here.
class GameSessionEventProcessorBase;
// The events need forward declarations too: the processor's handlers name them, while their own
// base names the processor.
struct SessionBeginEvent;
struct SessionEndEvent;
struct GameCompleteSetupEvent;
struct GameUpdateEvent;
struct GameUpdateSpeedEvent;
struct GameRegisterImpactEvent;
struct GameRegisterNearMissEvent;
struct GameHealthChangeEvent;
struct GameResetCarEvent;
struct GameTogglePauseEvent;
struct GameMessageEvent;
struct GameOpenCrateEvent;
struct GameEndEvent;
struct GameContinueToResultsEvent;

// Hands each session event to the current kind's processor; a kind's own events go to that kind's processor,
// which is a child of this one, whichever session is current.
class GameSessionsEventProcessor final : public EventProcessorNode {
public:
    // Sizes m_processors, so it has to grow along with the list of kinds.
    static constexpr int KIND_COUNT = 5;  // None and the four kinds

    GameSessionsEventProcessor();

    void HandleEvent(SessionBeginEvent& zEvent);
    void HandleEvent(SessionEndEvent& zEvent);
    void HandleEvent(GameCompleteSetupEvent& zEvent);
    void HandleEvent(GameUpdateEvent& zEvent);
    void HandleEvent(GameUpdateSpeedEvent& zEvent);
    void HandleEvent(GameRegisterImpactEvent& zEvent);
    void HandleEvent(GameRegisterNearMissEvent& zEvent);
    void HandleEvent(GameHealthChangeEvent& zEvent);
    void HandleEvent(GameResetCarEvent& zEvent);
    void HandleEvent(GameTogglePauseEvent& zEvent);
    void HandleEvent(GameMessageEvent& zEvent);
    void HandleEvent(GameOpenCrateEvent& zEvent);
    void HandleEvent(GameEndEvent& zEvent);
    void HandleEvent(GameContinueToResultsEvent& zEvent);

    // The other kinds add their processors as they are written.
    void RegisterProcessor(RaceLink::eSession zKind, GameSessionEventProcessorBase& zProcessor);

private:
    // As a template, its body must be visible wherever the handlers that use it are compiled.
    template <class E>
    void Forward(E& zEvent);

    // Entries start null and are not owned: a registered processor has to outlive its use here.
    std::array<GameSessionEventProcessorBase*, KIND_COUNT> m_processors{};
    // Null until a kind's processor is chosen, so it needs a test before use.
    GameSessionEventProcessorBase* m_currentEventProcessor = nullptr;
};

using SessionEventBase = EventArea<KorvaneGameEventBase, GameSessionsEventProcessor>;
using eSession = RaceLink::eSession;
using eImpactType = GameSessionStateBase::eImpactType;

struct SessionBeginEvent final : Event<SessionBeginEvent, SessionEventBase> {
    explicit SessionBeginEvent(eSession zKind, bool zIsDebug = false) : SessionToStart(zKind), IsDebug(zIsDebug) {}
    // Handlers receive events by non-const reference; the const members keep one handler from
    // changing what the next one reads.
    const eSession SessionToStart;
    const bool IsDebug;
};
struct SessionEndEvent final : Event<SessionEndEvent, SessionEventBase> {
    explicit SessionEndEvent(eSession zKind) : SessionToEnd(zKind) {}
    const eSession SessionToEnd;
};
struct GameCompleteSetupEvent final : Event<GameCompleteSetupEvent, SessionEventBase> {
    GameCompleteSetupEvent(VehicleTypes::eVehicle zVehicle, StageGameData::eStage zStage, BoostGameData::eBoost zBoost)
        : VehicleID(zVehicle), StageID(zStage), BoostID(zBoost) {}
    const VehicleTypes::eVehicle VehicleID;
    const StageGameData::eStage StageID;
    const BoostGameData::eBoost BoostID;
};
struct GameUpdateEvent final : Event<GameUpdateEvent, SessionEventBase> {
    // All three values are floats, so swapped arguments compile without complaint; keep the order
    // time, distance, drift. They are the amounts for one step, which the controller adds to its
    // totals.
    GameUpdateEvent(float zTime, float zDist, float zDrift) : DeltaTime(zTime), DeltaDist(zDist), DeltaDrift(zDrift) {}
    const float DeltaTime;   // seconds
    const float DeltaDist;   // metres
    const float DeltaDrift;  // metres
};
struct GameUpdateSpeedEvent final : Event<GameUpdateSpeedEvent, SessionEventBase> {
    // An absolute reading that replaces the previous one, unlike the steps in GameUpdateEvent.
    explicit GameUpdateSpeedEvent(float zSpeed) : Speed(zSpeed) {}
    const float Speed;
};
struct GameRegisterImpactEvent final : UserInput<GameRegisterImpactEvent, SessionEventBase> {
    // The type selects the sound; whether the car is wrecked depends on the engine's hit points
    // when the event is handled.
    explicit GameRegisterImpactEvent(eImpactType zType) : ImpactType(zType) {}
    const eImpactType ImpactType;
};
// Carries no time: the controller reads the clock on handling it, so a delayed event can fall
// outside the chain's two seconds.
struct GameRegisterNearMissEvent final : UserInput<GameRegisterNearMissEvent, SessionEventBase> {};
struct GameHealthChangeEvent final : UserInput<GameHealthChangeEvent, SessionEventBase> {
    // A car going from 3 hit points to 1 sends -2, which the controller counts as 2 points of
    // damage.
    explicit GameHealthChangeEvent(int zDelta) : mDHealth(zDelta) {}
    const int mDHealth;  // new hit points minus old
};
struct GameResetCarEvent final : UserInput<GameResetCarEvent, SessionEventBase> {};
// Asks for a change, not for a given state, so two in a row cancel out while the race is in play.
struct GameTogglePauseEvent final : Event<GameTogglePauseEvent, SessionEventBase> {};
struct GameMessageEvent final : Event<GameMessageEvent, SessionEventBase> {
    using eMessageType = GameMessageTypes::eMessageType;
    // With zShow false the base handler clears the message and ignores the type and the text.
    GameMessageEvent(bool zShow, eMessageType zType, std::string zMessage)
        : Show(zShow), MessageType(zType), Message(std::move(zMessage)) {}
    bool Hide() const { return !Show; }
    const bool Show;
    const eMessageType MessageType;
    const std::string Message;
};
// Only the first one in a session opens a crate; the controller logs and refuses later ones.
struct GameOpenCrateEvent final : UserInput<GameOpenCrateEvent, SessionEventBase> {
    explicit GameOpenCrateEvent(CratesGameData::eCrate zCrate) : CrateType(zCrate) {}
    const CratesGameData::eCrate CrateType;
};
// Does not say why the race ended: the controller reads that from the session's m_howEnded, which
// must be set before this is raised.
struct GameEndEvent final : Event<GameEndEvent, SessionEventBase> {};
// Moves the session to its results phase before the screen opens, and has no effect in the base
// handler when no session of its kind is current.
struct GameContinueToResultsEvent final : Event<GameContinueToResultsEvent, SessionEventBase> {};

}  // namespace Tessarine::Game
