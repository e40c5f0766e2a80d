/*
 * Keeps the race sessions and routes game events to the running one. On a SessionBeginEvent,
 * GameSessionsController creates the state, stores it in GameSessions and starts the kind's
 * controller. GameSessionsEventProcessor then remembers the matching processor, and Forward hands
 * it the game events until a SessionEndEvent clears it, so a begin must come before the setup
 * event. The slots, the registry and the controllers last for the run, a state only from begin to
 * end. InstallRaceSessions fills the hooks and links through which the title reaches the sessions.
 */
#include "game/race/game_sessions.h"

#include "game/data/game_data_helper.h"
#include "game/engine/controller.h"
#include "game/engine/stage_controls.h"
#include "game/framework/app/app_root.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/core/console_out.h"
#include "game/framework/navigation/navigation.h"
#include "game/framework/state/controllers.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_session.h"
#include "game/race/endless_play/endless_play_mode.h"
#include "game/race/endless_session.h"
#include "game/race/race_modes.h"
#include "game/race/race_stage_session.h"
#include "game/race/score_tally.h"
#include "game/shell/onboarding/onboarding.h"
#include "game/shell/startup/startup_modes.h"
#include "platform/core/run_scope.h"

namespace Tessarine::Game {
namespace {

int Slot(eSession zKind) { return static_cast<int>(zKind); }
// Must pass before a kind is used as an index: slot 0 holds no session, and KIND_COUNT is the
// first number past the end.
bool IsKind(eSession zKind) { return Slot(zKind) > 0 && Slot(zKind) < GameSessions::KIND_COUNT; }

// Words for the log lines. A kind without one gives an empty text, never a null pointer.
const char* KindWord(eSession zKind) {
    switch (zKind) {
        case eSession::Challenge: return "challenge";
        case eSession::Classic: return "classic";
        case eSession::Endless: return "endless";
        case eSession::OnBoarding: return "onboarding";
        default: return "";
    }
}

// The controllers live for the run, one for each kind.
struct SessionControllers {
    EndlessSessionController endless;
    ClassicSessionController classic;
    ChallengeSessionController challenge;
};

}  // namespace

GameSessions& GameSessions::Instance() { return platform::RunScoped<GameSessions>(); }

GameSessionStateBase* GameSessions::Session(eSession zKind) const { return SharedSession(zKind).get(); }

// Shares ownership, so a caller can keep a state alive after its slot is emptied, or watch it
// through a weak pointer as the continue payment does. A number outside the valid kinds gives
// null.
std::shared_ptr<GameSessionStateBase> GameSessions::SharedSession(eSession zKind) const {
    return IsKind(zKind) ? m_slots[static_cast<size_t>(Slot(zKind))] : nullptr;
}

EndlessSessionState* GameSessions::EndlessSession() const {
    return dynamic_cast<EndlessSessionState*>(Session(eSession::Endless));
}

bool GameSessions::HasAnySession() const {
    return std::ranges::any_of(m_slots, [](const auto& zSlot) { return zSlot != nullptr; });
}

GameSessionStateBase* GameSessions::GetActiveSessionState() const { return Session(GetActiveSessionType()); }

// The order decides if more than one slot is filled: Endless comes first and OnBoarding last.
eSession GameSessions::GetActiveSessionType() const {
    for (const eSession kind : {eSession::Endless, eSession::Classic, eSession::Challenge, eSession::OnBoarding}) {
        if (Session(kind)) return kind;
    }
    return eSession::None;
}

// A null state empties the slot, and an invalid kind is ignored.
void GameSessions::SetSession(eSession zKind, std::shared_ptr<GameSessionStateBase> zState) {
    if (IsKind(zKind)) m_slots[static_cast<size_t>(Slot(zKind))] = std::move(zState);
}

GameSessionsController& GameSessionsController::Instance() {
    GameSessionsController& controller = platform::RunScoped<GameSessionsController>();
    // The Endless entry doubles as the mark that registration is done, so the three kinds are
    // entered once, on first access. OnBoarding gets no entry here. The entries hold plain
    // pointers to the controllers, which therefore have to live as long as the registry uses them.
    if (!controller.Kind(eSession::Endless)) {
        SessionControllers& owned = platform::RunScoped<SessionControllers>();
        controller.RegisterKind(eSession::Endless,
                                {[] { return std::make_shared<EndlessSessionState>(); }, &owned.endless});
        controller.RegisterKind(eSession::Classic,
                                {[] { return std::make_shared<ClassicSessionState>(); }, &owned.classic});
        controller.RegisterKind(eSession::Challenge,
                                {[] { return std::make_shared<ChallengeSessionState>(); }, &owned.challenge});
    }
    return controller;
}

void GameSessionsController::RegisterKind(eSession zKind, SessionKind zEntry) {
    if (IsKind(zKind)) m_kinds[static_cast<size_t>(Slot(zKind))] = std::move(zEntry);
}

// An entry without a controller counts as not registered, so BeginSession and EndSession get null,
// log an error and stop.
const SessionKind* GameSessionsController::Kind(eSession zKind) const {
    if (!IsKind(zKind)) return nullptr;
    const SessionKind& entry = m_kinds[static_cast<size_t>(Slot(zKind))];
    return entry.controller ? &entry : nullptr;
}

GameSessionControllerBase* GameSessionsController::Controller(eSession zKind) const {
    const SessionKind* entry = Kind(zKind);
    return entry ? entry->controller : nullptr;
}

void GameSessionsController::BeginSession(eSession zKind, bool zIsDebug) {
    const SessionKind* entry = Kind(zKind);
    if (!entry) {
        ConsoleOut::LogError("Can't begin session {}", zKind);
        return;
    }
    // A kind has one session at a time: a second begin is refused and the running state is kept.
    if (Sessions().Session(zKind)) {
        ConsoleOut::LogError("Trying to create {} session, but one already exists", KindWord(zKind));
        return;
    }
    std::shared_ptr<GameSessionStateBase> state = entry->createState();
    state->Writable().m_isDebug = zIsDebug;
    WritableSessions().SetSession(zKind, state);
    WritableSessions().SetCurrentSession(state);
    KVEngine::PlayStageControl::SetSession(std::make_shared<RaceStageSession>(zKind));
    // Comes last, when the state, the current session and the stage control are in place for the
    // controller to find.
    entry->controller->BeginSession();
}

void GameSessionsController::EndSession(eSession zKind) {
    const SessionKind* entry = Kind(zKind);
    if (!entry) {
        ConsoleOut::LogError("Can't end session {}", zKind);
        return;
    }
    if (!Sessions().Session(zKind)) {
        ConsoleOut::LogError("Trying to clear {} session, but it is already cleared", KindWord(zKind));
        return;
    }
    // Comes before the slot is emptied, so the controller can still reach the state it is closing.
    entry->controller->EndSession();
    // Kept alive to the end of this call: the handlers that raised the end may still be reading it.
    const std::shared_ptr<GameSessionStateBase> ending = Sessions().SharedSession(zKind);
    WritableSessions().SetSession(zKind, nullptr);
    WritableSessions().SetCurrentSession(nullptr);
    KVEngine::PlayStageControl::SetSession(nullptr);
}

// Ends the current session without beginning a new one, and does nothing when none is current.
void GameSessionsController::Restart() {
    if (const GameSessionStateBase* current = Sessions().CurrentSession()) EndSession(current->SessionType());
}

// The tree gets the processors as children, and the array keeps plain pointers to them by kind,
// for SessionBeginEvent to look up.
GameSessionsEventProcessor::GameSessionsEventProcessor() {
    m_processors[static_cast<size_t>(Slot(eSession::Endless))] = &AddChild<EndlessSessionEventProcessor>();
    m_processors[static_cast<size_t>(Slot(eSession::Classic))] = &AddChild<ClassicSessionEventProcessor>();
    m_processors[static_cast<size_t>(Slot(eSession::Challenge))] = &AddChild<ChallengeSessionEventProcessor>();
}

// Stores only the address, so the processor must stay alive while it is registered.
void GameSessionsEventProcessor::RegisterProcessor(eSession zKind, GameSessionEventProcessorBase& zProcessor) {
    if (IsKind(zKind)) m_processors[static_cast<size_t>(Slot(zKind))] = &zProcessor;
}

// The event's own type picks the matching HandleEvent overload. With no current processor the
// event is dropped without a log line.
template <class E>
void GameSessionsEventProcessor::Forward(E& zEvent) {
    if (GameSessionEventProcessorBase* processor = m_currentEventProcessor) processor->HandleEvent(zEvent);
}

void GameSessionsEventProcessor::HandleEvent(GameCompleteSetupEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameUpdateEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameUpdateSpeedEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameRegisterImpactEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameRegisterNearMissEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameHealthChangeEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameResetCarEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameTogglePauseEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameMessageEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameOpenCrateEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameEndEvent& zEvent) { Forward(zEvent); }
void GameSessionsEventProcessor::HandleEvent(GameContinueToResultsEvent& zEvent) { Forward(zEvent); }

void GameSessionsEventProcessor::HandleEvent(SessionBeginEvent& zEvent) {
    GameSessionsController::Instance().BeginSession(zEvent.SessionToStart, zEvent.IsDebug);
    GameSessionEventProcessorBase* processor =
        IsKind(zEvent.SessionToStart) ? m_processors[static_cast<size_t>(Slot(zEvent.SessionToStart))] : nullptr;
    if (!processor) {
        ConsoleOut::LogError("Failed to assign current session event processor for session {}", zEvent.SessionToStart);
        return;
    }
    // Set after the session has begun, so an event raised during the begin does not yet reach this
    // processor.
    m_currentEventProcessor = processor;
}

void GameSessionsEventProcessor::HandleEvent(SessionEndEvent& zEvent) {
    GameSessionsController::Instance().EndSession(zEvent.SessionToEnd);
    // Cleared only after EndSession, so events raised while the session closes still reach its
    // processor.
    m_currentEventProcessor = nullptr;
}

// The game processor must already have its ModeEventProcessor child, which is dereferenced here. A
// missing root or monitors manager skips only its own part.
void AttachRaceSessions() {
    if (KorvaneEventProcessor* root = KorvaneEventProcessor::GameInstance) {
        root->GameProcessor().AddChild<GameSessionsEventProcessor>();
        AddRaceModeProcessors(*root->GameProcessor().Child<ModeEventProcessor>());
    }
    if (MonitorsManager* monitors = GameManagerObject::Instance ? GameManagerObject::Instance->Monitors() : nullptr) {
        monitors->RegisterMonitor(std::make_unique<ResultsMonitor>());
    }
}

void InstallRaceSessions() {
    TitleHooks& hooks = TitleHooks::Instance();
    // The results pacing offers the first-crate hint when a tally that holds a crate ends.
    ResultsMonitor::s_canShowFirstCrateHint = [] {
        // The hint is held back once it is done, and also while any onboarding is in progress.
        const OnBoardingState& state = OnBoardingState::Instance();
        return !state.IsOnBoardingDone(OnBoardingTypes::eOnBoarding::first_crate) &&
               state.OnBoardingInProgress() == OnBoardingTypes::eOnBoarding::none;
    };
    ResultsMonitor::s_showFirstCrateHint = [] {
        EventProcessor::TriggerEvent(OnBoardingShowEvent(OnBoardingTypes::eOnBoarding::first_crate));
    };
    // The backend is created once the processor tree and the monitors exist: the sessions join them there.
    hooks.createBackend = [previous = hooks.createBackend] {
        if (previous) previous();
        AttachRaceSessions();
    };
    hooks.restartSessions = [] { GameSessionsController::Instance().Restart(); };
    // The Boot screen's developer shortcut: an Endless race in the first car from the first stage, with nitrous.
    hooks.goToGame = [] {
        // The order matters: the begin event picks the processor that the setup event is forwarded
        // to, and the play screen is asked for once the race is set up.
        EventProcessor::TriggerEvent(SessionBeginEvent(eSession::Endless, false));
        EventProcessor::TriggerEvent(GameCompleteSetupEvent(VehicleTypes::eVehicle::Car1, StageGameData::eStage::City,
                                                            BoostGameData::eBoost::nitrous));
        EventProcessor::TriggerUserInputEvent(ChangeModeEvent(
            std::make_shared<LoadingModeParams>(StagesState::eStages::play, std::make_shared<EndlessPlayModeParams>()),
            eNavStackAction::CLEAR));
    };

    RaceLink& link = RaceLink::Instance();
    link.hasCurrentSession = [] { return GameSessions::Instance().CurrentSession() != nullptr; };
    // With no current session the phase reads as setup, so callers need no null check.
    link.currentPhase = [] {
        const GameSessionStateBase* current = GameSessions::Instance().CurrentSession();
        return current ? current->GamePhase() : RaceLink::eGamePhase::setup;
    };
    link.continueTime = [] {
        const EndlessSessionState* endless = GameSessions::Instance().EndlessSession();
        return endless ? endless->ContinueTimer() : 0.0f;
    };
    link.activeSessionType = [] { return GameSessions::Instance().GetActiveSessionType(); };
    link.toggleSessionPause = [] { EventProcessor::TriggerEvent(GameTogglePauseEvent()); };
    link.endSessionAsQuit = [] {
        GameSessionStateBase* active = GameSessions::Instance().GetActiveSessionState();
        if (!active) return;
        // Set ahead of the end event, because later steps read it: a quit Endless race asks for no
        // rewards and goes home instead of to the results.
        active->Writable().m_howEnded = GameSessionStateBase::eHowEnded::quit;
        EventProcessor::TriggerEvent(GameEndEvent());
    };
    link.pauseEngine = [](bool zPause) { KVEngine::Controller::PauseGame(zPause); };
}

}  // namespace Tessarine::Game
