/*
 * Runs the tutorial race as a state machine on top of the shared race session. While the play
 * screen is up, Step reads the simulated car each frame and raises events; the event processor
 * hands them to the controller, whose Update times the cards and measures the task. A phase goes
 * round in a fixed order: wait, card, dismissal, task, praise, then completion, which loads the
 * next phase. Handling an event can end the session, so the state is looked up again after some of
 * them. The install functions at the end tie this into start-up and login.
 */
#include "game/race/tutorial/tutorial_session.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/engine/controller.h"
#include "game/framework/app/title_hooks.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/framework/events/korvane_events.h"
#include "game/framework/layers/alerts.h"
#include "game/framework/layers/popups.h"
#include "game/race/game_sessions.h"
#include "game/services/analytics.h"
#include "game/services/localization.h"
#include "game/shell/login/login_mode.h"
#include "game/shell/onboarding/onboarding.h"
#include "game/shell/overlays/pause_overlay.h"
#include "game/shell/startup/startup_modes.h"
#include "platform/core/run_scope.h"
#include "platform/scene/time.h"

namespace Tessarine::Game {

using KVEngine::Controller;
using ePhase = OnBoardingSessionState::ePhase;
using eGamePhase = GameSessionStateBase::eGamePhase;

namespace {

constexpr float INBETWEEN_DELAY = OnBoardingGameData::ONBOARDING_INBETWEEN_DELAY;       // seconds
constexpr float COMPLETE_DELAY = OnBoardingGameData::ONBOARDING_COMPLETE_DELAY;         // seconds
constexpr float LEAVE_GAMEOVER_AFTER = GameSessionControllerBase::GAMEOVER_LEAVE_TIME;  // seconds

// A whole number of feet, or traffic cars, never past the goal.
int Progress(float zAmount, int zGoal) { return std::min(zGoal, static_cast<int>(zAmount)); }

bool InPlay(eGamePhase zPhase) { return zPhase == eGamePhase::intro || zPhase == eGamePhase::game; }

bool DialogIsOpen() {
    const GameStateBase& game = StateManager::Common();
    return game.Popups().HasActivePopups() || game.Alerts().HasActiveAlerts();
}

// The controller lives for the run; the registry learns of it the first time anyone asks.
OnBoardingSessionController& OwnedController() {
    OnBoardingSessionController& controller = platform::RunScoped<OnBoardingSessionController>();
    GameSessionsController& sessions = GameSessionsController::Instance();
    // Compared by address, so a missing entry and a different controller are both replaced, while
    // later calls find the match and register nothing.
    if (sessions.Controller(eSession::OnBoarding) != &controller) {
        sessions.RegisterKind(eSession::OnBoarding,
                              {[] { return std::make_shared<OnBoardingSessionState>(); }, &controller});
    }
    return controller;
}

// The car, stage and boost are fixed here, so the drive does not depend on what the player owns or
// last chose.
void BeginTutorial() {
    EventProcessor::TriggerEvent(SessionBeginEvent(eSession::OnBoarding));
    EventProcessor::TriggerEvent(GameCompleteSetupEvent(
        VehicleTypes::eVehicle::Car1, StageGameData::eStage::NeonHighway, BoostGameData::eBoost::none));
    EventProcessor::TriggerEvent(OnBoardingShowEvent(OnBoardingGameData::eOnBoarding::intro_level));
}

}  // namespace

// Resets only what the phases share. The distance and dodge counters are left alone, as each is
// used by a single phase and starts at zero with a new state; the card flags and the start timer
// are left to the caller.
void IWritableOnBoardingSessionState::TakePhase(ePhase zPhase) {
    m_currentOnBoardingPhase = zPhase;
    const OnBoardingGameData::OnBoardingLevelPhaseData data = OnBoardingGameData::GetOnBoardingLevelPhaseData(zPhase);
    m_onboardingGoal = data.Goal;
    m_onboardingStringFormat = data.GoalStringFormat;
    m_onboardingProgress = 0;
    m_onBoardingCompleteDelay = 0.0f;
}

OnBoardingSessionState::OnBoardingSessionState() { TakePhase(ePhase::acceleration); }

// Null when there is no session or the current one is of another class, so callers test the result
// before using it.
OnBoardingSessionState* OnBoardingSessionController::State() const {
    return dynamic_cast<OnBoardingSessionState*>(GameSessionControllerBase::State());
}

IWritableOnBoardingSessionState* OnBoardingSessionController::WritableOnBoarding() const {
    OnBoardingSessionState* state = State();
    return state ? &state->WritableOnBoarding() : nullptr;
}

// The simulation switches are set before the base class begins the session. The traffic override
// of 0 holds until the dodge card is dismissed.
void OnBoardingSessionController::BeginSession() {
    Controller::SetTrafficCountOverride(0);
    Controller::SetIsTutorial(true);
    Controller::SetIsClassicMap(false);
    Controller::SetChallengeType(ChallengeGameData::eChallengeType::None);
    GameSessionControllerBase::BeginSession();
}

void OnBoardingSessionController::ChangePhase(eGamePhase zPhase) {
    const OnBoardingSessionState* state = State();
    // Compares against the phase still stored in the state, so this has to run before the base
    // call below. Only the step from intro to game sets up the first card; other changes go
    // straight through.
    if (state && state->GamePhase() == eGamePhase::intro && zPhase == eGamePhase::game) {
        Controller::SetAllowDamage(false);
        Controller::SetStraightOnly(true);
        Controller::SetAllowDrifting(false);
        IWritableOnBoardingSessionState& write = *WritableOnBoarding();
        write.m_showOnBoarding = true;
        write.m_startDelayTimer = INBETWEEN_DELAY;  // the first card needs no wait
    }
    GameSessionControllerBase::ChangePhase(zPhase);
}

// Returns a view of the localized text; Update copies it into a std::string for the message event.
std::string_view OnBoardingSessionController::PraiseFor(ePhase zPhase) {
    switch (zPhase) {
        case ePhase::acceleration: return Localization::OnBoarding_Message_WellDone.Str;
        case ePhase::dodge: return Localization::OnBoarding_Message_Great.Str;
        case ePhase::drift: return Localization::OnBoarding_Message_WellDone.Str;
        case ePhase::decceleration: return Localization::OnBoarding_Message_Amazing.Str;
        default: return {};
    }
}

void OnBoardingSessionController::Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) {
    GameSessionControllerBase::Update(zDeltaTime, zDeltaDist, zDeltaDrift);
    OnBoardingSessionState* state = State();
    if (!state) return;
    // Set again on each update from the two flags, so dismissing a card or resuming needs no call
    // of its own to let the simulation go on. A pause raised just below is picked up here on the
    // next update.
    Controller::PauseGame(state->ShowOnBoarding() || state->Paused());
    // Never drive on under a dialog. Only a race in play can pause; anywhere else the pause would be refused.
    if (DialogIsOpen() && !state->Paused() && InPlay(state->GamePhase())) {
        EventProcessor::TriggerUserInputEvent(PauseOverlayTogglePauseEvent());
    }
    // The task stands still while the race is paused, like the race's own clocks.
    if (state->GamePhase() != eGamePhase::game || state->Paused()) return;

    IWritableOnBoardingSessionState& write = state->WritableOnBoarding();
    // The timer doubles as a marker: once it has reached the delay, this block is not entered
    // again until CompleteOnBoardingPhase sets it back to zero. If the delay were 1.0 and frames
    // took 0.25, the first three frames would return early and the fourth would raise the card.
    if (!state->ShowOnBoarding() && !state->PerformOnBoarding() && state->StartDelayTimer() < INBETWEEN_DELAY) {
        write.m_startDelayTimer += zDeltaTime;
        if (write.m_startDelayTimer < INBETWEEN_DELAY) return;
        write.m_showOnBoarding = true;
    }
    if (!state->PerformOnBoarding()) return;

    // Once the goal is met, measuring stops. Lifting off the accelerator during the praise
    // therefore cannot take the progress back below the goal.
    if (state->OnBoardingProgress() >= state->OnBoardingGoal()) {
        // The delay is exactly zero only until the first frame time is added below, which keeps
        // the praise to one message per phase. TakePhase puts it back to zero for the next one.
        if (state->OnBoardingCompleteDelay() == 0.0f) {
            EventProcessor::TriggerEvent(GameMessageEvent(true, GameMessageTypes::eMessageType::simple,
                                                          std::string(PraiseFor(state->CurrentOnBoardingPhase()))));
            // The message handlers may have ended the session, so the pointer is fetched afresh,
            // and the older write reference is not used beyond this point.
            if (!(state = State())) return;
        }
        state->WritableOnBoarding().m_onBoardingCompleteDelay += zDeltaTime;
        if (state->OnBoardingCompleteDelay() > COMPLETE_DELAY) {
            // Leads to CompleteOnBoardingPhase, which swaps in the next phase's goal and clears
            // the progress, so nothing after this may rely on the finished phase.
            EventProcessor::TriggerEvent(OnBoardingSessionCompletePhaseEvent());
        }
        return;
    }
    UpdateProgress(zDeltaDist, zDeltaDrift);
}

// Expects a live session, which Update has already checked. Distances are summed as fractions of
// feet and cut to whole feet only for the progress: three frames of 0.4 feet make 1.2, shown as 1,
// where cutting each frame would give 0 for good.
void OnBoardingSessionController::UpdateProgress(float zDeltaDist, float zDeltaDrift) {
    OnBoardingSessionState* state = State();
    IWritableOnBoardingSessionState& write = state->WritableOnBoarding();
    const int goal = state->OnBoardingGoal();
    const float feet = Utils::ConvertMetersToFeet(zDeltaDist);
    switch (state->CurrentOnBoardingPhase()) {
        case ePhase::acceleration:
            if (state->Accelerating()) {
                write.m_accelerationDistance += feet;
                write.m_onboardingProgress = Progress(write.m_accelerationDistance, goal);
            } else {
                // The distance must be driven in one go.
                write.m_accelerationDistance = 0.0f;
                write.m_onboardingProgress = 0;
            }
            break;
        case ePhase::dodge: {
            // Cars passed before the phase do not count. With 12 at the start and 15 now, passed
            // is 3; if 1 is already counted, the loop adds the other 2.
            const int passed = Controller::GetTrafficPassedCount() - state->DodgedObstaclesStart();
            while (state->DodgedObstacles() < passed) PassObstacle();
            write.m_onboardingProgress = std::min(goal, state->DodgedObstacles());
            break;
        }
        case ePhase::drift:
            // Separate drifts add up, unlike the acceleration distance, which starts over when the
            // player lets go. Zero or negative changes are skipped, so a reading that drops back
            // between drifts takes nothing away.
            if (zDeltaDrift > 0.0f) {
                write.m_cornerDriftDistance += Utils::ConvertMetersToFeet(zDeltaDrift);
                write.m_onboardingProgress = Progress(write.m_cornerDriftDistance, goal);
            }
            break;
        case ePhase::decceleration:
            // Counts only distance rolled without accelerating and without drift gained in this
            // frame. Touching the accelerator halts the count but keeps what has been gathered.
            if (zDeltaDrift <= 0.0f && !state->Accelerating()) {
                write.m_decelerationDistance += feet;
                write.m_onboardingProgress = Progress(write.m_decelerationDistance, goal);
            }
            break;
        default: break;
    }
}

void OnBoardingSessionController::RegisterImpact(eImpactType zType) {
    GameSessionControllerBase::RegisterImpact(zType);
    // A hit spoils the dodging so far; the passes since the phase began are counted again on the next frame.
    if (IWritableOnBoardingSessionState* write = WritableOnBoarding()) write->m_dodgedObstacles = 0;
}

void OnBoardingSessionController::UpdateOnboarding(bool zAccelerating, bool zEnteringCorner, bool zExitingCorner) {
    IWritableOnBoardingSessionState* write = WritableOnBoarding();
    if (!write) return;
    write->m_accelerating = zAccelerating;
    // Entering sets the corner flag and it stays set until an exit is reported. When both are
    // reported in one frame, the exit is handled last and the flag ends up false.
    if (zEnteringCorner && !write->m_isInCorner) write->m_isInCorner = true;
    if (zExitingCorner && write->m_isInCorner) write->m_isInCorner = false;
    write->m_enteringCorner = zEnteringCorner;
    write->m_exitingCorner = zExitingCorner;
}

void OnBoardingSessionController::PassObstacle() {
    if (IWritableOnBoardingSessionState* write = WritableOnBoarding()) ++write->m_dodgedObstacles;
}

// Moves the phase from card to task. Calls without a card up, or after the last phase, are logged
// and change nothing, so a second touch cannot restart the task.
void OnBoardingSessionController::DismissOnBoardingPhase() {
    OnBoardingSessionState* state = State();
    if (!state) return;
    if (state->CurrentOnBoardingPhase() == ePhase::complete) {
        ConsoleOut::LogError("Trying to dismiss last phase of the onboarding");
        return;
    }
    if (!state->ShowOnBoarding()) {
        ConsoleOut::LogError("Phase instructions already dismissed");
        return;
    }
    IWritableOnBoardingSessionState& write = state->WritableOnBoarding();
    write.m_showOnBoarding = false;
    write.m_performOnBoarding = true;
    const ePhase phase = state->CurrentOnBoardingPhase();
    // Traffic changes on dismissal, not on completion, so the cars asked for while dodging stay in
    // force until the following card is dismissed.
    Controller::SetTrafficCountOverride(phase == ePhase::dodge ? DODGE_TRAFFIC : 0);
    // Corners and drifting are opened together, since the drift task needs both. Drifting stays
    // allowed afterwards; only the straight road is brought back, for the slowing-down phase.
    if (phase == ePhase::drift && !Controller::IsAllowingDrifting()) {
        Controller::SetStraightOnly(false);
        Controller::SetAllowDrifting(true);
    }
}

// Does not check that the goal was reached, which lets the developer action use the same path as a
// normal finish. The finished phase is kept in a local because TakePhase overwrites it.
void OnBoardingSessionController::CompleteOnBoardingPhase() {
    OnBoardingSessionState* state = State();
    if (!state) return;
    const ePhase finished = state->CurrentOnBoardingPhase();
    if (finished == ePhase::complete) {
        ConsoleOut::LogError("Trying to complete last phase of the onboarding");
        return;
    }
    Analytics& analytics = Analytics::Instance();
    analytics.ResetProperties("Tutorial", true);
    analytics.AddProperty("Progress", static_cast<int32_t>(finished));
    analytics.AddProperty("PhaseComplete", std::string(platform::EnumName(finished)));
    analytics.SendEvent("Tutorial", true);

    // Relies on the phase values being consecutive, with complete as the last. The check above
    // keeps this from stepping past the end.
    const auto next = static_cast<ePhase>(static_cast<int>(finished) + 1);
    IWritableOnBoardingSessionState& write = state->WritableOnBoarding();
    write.TakePhase(next);
    write.m_showOnBoarding = false;
    write.m_performOnBoarding = false;
    write.m_startDelayTimer = 0.0f;  // the next card comes after the in-between wait
    switch (next) {
        case ePhase::complete:
            EventProcessor::TriggerEvent(OnBoardingCompleteEvent(OnBoardingGameData::eOnBoarding::intro_level));
            // Comes after the completion event, so its handlers run before the controller ends the
            // race.
            SetGameOver();
            break;
        case ePhase::decceleration: Controller::SetStraightOnly(true); break;
        // Taken when the phase begins, not when its card is dismissed, and serves as the zero
        // point for the dodge count in UpdateProgress.
        case ePhase::dodge: write.m_dodgedObstaclesStart = Controller::GetTrafficPassedCount(); break;
        default: break;
    }
}

// Goes through the loading mode to the front end instead of showing results. The login's own home
// parameters are used when that hook is set, otherwise plain ones for the Home mode.
void OnBoardingSessionController::GoToResultsScreen() {
    EventProcessor::TriggerEvent(SessionEndEvent(eSession::OnBoarding));
    const auto makeHome = LoginLinks::Instance().homeParams;
    ModeParamsPtr home = makeHome ? makeHome() : std::make_shared<ModeParams>(eMode::Home);
    EventProcessor::TriggerEvent(
        ChangeModeEvent(std::make_shared<LoadingModeParams>(StagesState::eStages::frontend, std::move(home)),
                        eNavStackAction::CLEAR, eAnimationType::Default_Out, eAnimationType::Default_In));
}

// Goes through OwnedController, so handling an event also registers the kind if that has not
// happened yet. OnBoardingController below only reads the registry and may return null.
OnBoardingSessionController& OnBoardingSessionEventProcessor::Controller() { return OwnedController(); }

OnBoardingSessionController* OnBoardingSessionEventProcessor::OnBoardingController() {
    return dynamic_cast<OnBoardingSessionController*>(
        GameSessionsController::Instance().Controller(eSession::OnBoarding));
}

// This and the handlers below forward without checking for a session; the controller methods do so
// themselves and return early when there is none.
void OnBoardingSessionEventProcessor::HandleEvent(OnBoardingSessionUpdateEvent& zEvent) {
    Controller().UpdateOnboarding(zEvent.Accelerating, zEvent.EnteringCorner, zEvent.ExitingCorner);
}
void OnBoardingSessionEventProcessor::HandleEvent(OnBoardingSessionDismissPhaseEvent&) {
    Controller().DismissOnBoardingPhase();
}
void OnBoardingSessionEventProcessor::HandleEvent(OnBoardingSessionCompletePhaseEvent&) {
    Controller().CompleteOnBoardingPhase();
}
void OnBoardingSessionEventProcessor::HandleEvent(OnBoardingSessionPassObstacleEvent&) { Controller().PassObstacle(); }

bool OnBoardingSessionHelper::HasSession() { return ObtainSessionState() != nullptr; }

OnBoardingSessionState* OnBoardingSessionHelper::ObtainSessionState() {
    return dynamic_cast<OnBoardingSessionState*>(GameSessions::Instance().OnBoardingSession());
}

OnBoardingSessionController* OnBoardingSessionHelper::Controller() { return &OwnedController(); }

// The feed.

namespace {

// Requires the screen to be fully active, so the tutorial's clock stands still during transitions
// to and from it.
bool TutorialScreenIsUp() {
    const ModeStateBase* mode = StateManager::Common().Modes().CurrentState();
    return mode && mode->ModeID() == eMode::OnBoardingPlay && mode->IsFullyActive();
}

}  // namespace

// The first game-phase step measures from zero, so its distance takes in whatever the total
// already shows: a total of 40 metres gives a first change of 40.
void OnBoardingPlayDebugView::OnEnable() {
    m_lastDriftDistance = 0.0f;
    m_lastTotalDist = 0.0f;
}

void OnBoardingPlayDebugView::OnUpdate() {
    if (TutorialScreenIsUp()) Step(platform::Time::Delta());
}

void OnBoardingPlayDebugView::Step(float zDeltaTime) {
    const OnBoardingSessionState* session = OnBoardingSessionHelper::ObtainSessionState();
    if (!session) return;
    switch (session->GamePhase()) {
        case eGamePhase::intro:
            // The event is sent even when paused, with zero time, because Update is also what
            // keeps the simulation's pause state current.
            EventProcessor::TriggerEvent(GameUpdateEvent(session->Paused() ? 0.0f : zDeltaTime, 0.0f, 0.0f));
            break;
        case eGamePhase::game: {
            // Has to come before the game update, since UpdateProgress reads the accelerating flag
            // stored by this event.
            EventProcessor::TriggerEvent(OnBoardingSessionUpdateEvent(
                Controller::IsAccelerating(), Controller::IsEnteringCorner(), Controller::IsExitingCorner()));
            if (!(session = OnBoardingSessionHelper::ObtainSessionState())) return;
            const float time = session->Paused() ? 0.0f : zDeltaTime;
            const float total = Controller::GetTotalDistMeters();
            const float dist = total - m_lastTotalDist;
            m_lastTotalDist = total;
            const float drift = Controller::GetCurrentDriftMeters();
            // The last reading is saved even when not drifting, so a new drift is measured from
            // the latest value. Going from 4 to 6 metres while drifting gives 2; the same readings
            // without a drift give 0.
            const float driftDelta = Controller::IsDrifting() ? drift - m_lastDriftDistance : 0.0f;
            m_lastDriftDistance = drift;
            EventProcessor::TriggerEvent(GameUpdateEvent(time, dist, driftDelta));
            // Copied to a local first, so the callback may replace or clear the static while it is
            // running.
            if (const auto refresh = s_refreshScore) refresh();
            break;
        }
        case eGamePhase::gameover:
            // Runs on real time whatever the pause flag says, so the game-over timer can reach its
            // limit.
            EventProcessor::TriggerEvent(GameUpdateEvent(zDeltaTime, 0.0f, 0.0f));
            // Looked up again: the update may have ended the session.
            if ((session = OnBoardingSessionHelper::ObtainSessionState()) &&
                session->GamePhase() == eGamePhase::gameover && session->GameOverTimer() >= LEAVE_GAMEOVER_AFTER) {
                EventProcessor::TriggerEvent(GameContinueToResultsEvent());
            }
            break;
        case eGamePhase::continue_game:
        case eGamePhase::setup:
        case eGamePhase::results: break;
    }
}

void OnBoardingPlayDebugView::OnFocusChanged(bool zHasFocus) {
    if (zHasFocus) OnResume();
}

// Gaining focus leads here too; if both arrive, the second call finds the session already paused
// and does nothing.
void OnBoardingPlayDebugView::OnResume() {
    const OnBoardingSessionState* session = OnBoardingSessionHelper::ObtainSessionState();
    // A pause outside the intro and the drive itself would be refused, and would leave the music stopped.
    if (!session || session->Paused() || !InPlay(session->GamePhase())) return;
    PauseOnResume();
}

// Raises the same event as a reached goal, so analytics and the next phase's setup still run, but
// the praise and its delay are skipped.
void OnBoardingPlayDebugView::NextPhase() { EventProcessor::TriggerEvent(OnBoardingSessionCompletePhaseEvent()); }

bool OnBoardingPlayDebugView::ShowsNextPhaseButton() {
    const OnBoardingSessionState* s = OnBoardingSessionHelper::ObtainSessionState();
    if (!s) return false;
    // During a task the button shows unless the phase is complete. While a card is up or awaited
    // it stays hidden, except in the none phase.
    return s->PerformOnBoarding() ? s->CurrentOnBoardingPhase() != ePhase::complete
                                  : s->CurrentOnBoardingPhase() == ePhase::none;
}

std::string OnBoardingPlayDebugView::DeveloperReadout() {
    const OnBoardingSessionState* s = OnBoardingSessionHelper::ObtainSessionState();
    return s ? fmt::format("OnBoarding Phase:\n{}", platform::EnumName(s->CurrentOnBoardingPhase())) : std::string();
}

// Registers the controller before looking for the processor tree, so the kind is known even when
// no root or sessions processor exists and the function returns early.
void AttachTutorialSession() {
    OwnedController();
    KorvaneEventProcessor* root = KorvaneEventProcessor::GameInstance;
    GameSessionsEventProcessor* sessions = root ? root->GameProcessor().Child<GameSessionsEventProcessor>() : nullptr;
    if (!sessions) return;
    sessions->RegisterProcessor(eSession::OnBoarding, sessions->AddChild<OnBoardingSessionEventProcessor>());
}

void InstallTutorialSession() {
    TitleHooks& hooks = TitleHooks::Instance();
    // After the race sessions have joined the processor tree.
    hooks.createBackend = [previous = hooks.createBackend] {
        if (previous) previous();
        AttachTutorialSession();
    };
    LoginLinks::Instance().beginTutorialSession = &BeginTutorial;
}

}  // namespace Tessarine::Game
