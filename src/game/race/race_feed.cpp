/*
 * Turns the driving engine's running readings into race events, once a frame while the play screen
 * of the current session is up. Step compares health, distance and drift with the readings kept
 * from the frame before, sends the differences to the session and then asks for the score to be
 * redrawn. The session's phase decides what is sent. Despite the class name, this serves Endless,
 * Classic and Challenge alike. Event handlers may end the session, so its pointer is fetched again
 * before being used after an event.
 */
#include "game/race/race_feed.h"

#include <fmt/format.h>

#include "game/data/game_data_helper.h"
#include "game/engine/controller.h"
#include "game/framework/navigation/navigation.h"
#include "game/race/challenge_play/challenge_play_mode.h"
#include "game/race/challenge_session.h"
#include "game/race/classic_play/classic_play_mode.h"
#include "game/race/game_sessions.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace Tessarine::Game {

using KVEngine::Controller;
using eGamePhase = GameSessionStateBase::eGamePhase;

namespace {

constexpr float LEAVE_GAMEOVER_AFTER = GameSessionControllerBase::GAMEOVER_LEAVE_TIME;  // seconds

// The race being driven: the current Endless, Classic or Challenge session.
const GameSessionStateBase* DrivenSession() {
    const GameSessionStateBase* current = GameSessions::Instance().CurrentSession();
    if (!current) return nullptr;
    const eSession kind = current->SessionType();
    // Another kind of session counts as no race at all, so the callers that test for null do
    // nothing during it.
    return kind == eSession::Endless || kind == eSession::Classic || kind == eSession::Challenge ? current : nullptr;
}

eMode PlayModeOf(eSession zKind) {
    switch (zKind) {
        case eSession::Endless: return eMode::EndlessPlay;
        case eSession::Classic: return eMode::ClassicPlay;
        case eSession::Challenge: return eMode::ChallengePlay;
        default: return eMode::NONE;
    }
}

bool PlayScreenIsUp() {
    const ModeStateBase* mode = StateManager::Common().Modes().CurrentState();
    const GameSessionStateBase* session = DrivenSession();
    // The screen must match the session's kind and be fully active, so no race time passes while
    // screens are changing over.
    return mode && session && mode->ModeID() == PlayModeOf(session->SessionType()) && mode->IsFullyActive();
}

}  // namespace

void EndlessPlayDebugView::OnEnable() {
    // With zero as the baseline, the first frame of play cannot look like damage: at a health of 3
    // the loss is 0 - 3, which is negative and raises nothing.
    m_lastVehicleHP = 0;
    m_lastDriftDistance = 0.0f;
    m_lastTotalDist = 0.0f;
}

void EndlessPlayDebugView::OnUpdate() {
    if (!PlayScreenIsUp()) return;
    // Every play screen carries a clock, and the screens of the other kinds stay built; only the shown race's own
    // screen runs its clock, so that race time passes once a frame.
    const ModeBase* screen = GetNode().Get<ModeBase>();
    // The check below holds back only a screen of another kind; a node without a screen still
    // steps.
    const GameSessionStateBase* session = DrivenSession();
    if (screen && session && screen->getMode() != PlayModeOf(session->SessionType())) return;
    Step(platform::Time::Delta());
}

void EndlessPlayDebugView::RefreshScore() {
    const GameSessionStateBase* session = DrivenSession();
    if (!session) return;
    switch (session->SessionType()) {
        case eSession::Classic: EventProcessor::TriggerEvent(ClassicPlayUpdateScoreEvent()); break;
        case eSession::Challenge: EventProcessor::TriggerEvent(ChallengePlayUpdateScoreEvent()); break;
        // DrivenSession lets only three kinds through, so this branch is Endless. Its refresh is a
        // replaceable function, copied before the call and skipped when empty.
        default:
            if (const auto refresh = s_refreshScore) refresh();
            break;
    }
}

void EndlessPlayDebugView::Step(float zDeltaTime) {
    const GameSessionStateBase* session = DrivenSession();
    if (!session) return;
    switch (session->GamePhase()) {
        case eGamePhase::intro:
            m_lastTotalDist = Controller::GetTotalDistMeters();  // the intro's roll-out does not count
            EventProcessor::TriggerEvent(GameUpdateEvent(session->Paused() ? 0.0f : zDeltaTime, 0.0f, 0.0f));
            break;
        case eGamePhase::game: {
            const int hp = Controller::GetVehicleHP();
            // A fall from 3 to 2 gives 1, a minor impact; a fall from 3 to 1 gives 2, a major one.
            // A rise in health is negative, so it raises nothing and simply becomes the new
            // baseline.
            const int lost = m_lastVehicleHP - hp;
            m_lastVehicleHP = hp;
            // At once, not through the one input slot: a tap or a pause in the same frame would replace a wreck.
            if (lost > 0) {
                EventProcessor::TriggerEvent(
                    GameRegisterImpactEvent(lost == 1 ? eImpactType::minor_damage : eImpactType::major_damage));
                // The impact is handled before TriggerEvent returns and may have ended the
                // session, which would leave the old pointer unusable.
                if (!(session = DrivenSession())) return;
            }
            // A pause stops only the time. Distance and drift are still measured, so their
            // baselines keep up with the engine.
            const float time = session->Paused() ? 0.0f : zDeltaTime;
            const float total = Controller::GetTotalDistMeters();
            // The engine reports a running total, while the session is sent this frame's share:
            // 120 m before and 121.5 m now gives 1.5.
            const float dist = total - m_lastTotalDist;
            m_lastTotalDist = total;
            const float drift = Controller::GetCurrentDriftMeters();
            const float driftDelta = Controller::IsDrifting() ? drift - m_lastDriftDistance : 0.0f;
            // Kept up to date even when no drift is on, so the first drifting frame counts only
            // what was added since the frame before.
            m_lastDriftDistance = drift;
            // The developer key hands a challenge a pick-up, as the road's own would, a frame later.
            if (session->SessionType() == eSession::Challenge && platform::Input::DeveloperKeyPressed()) {
                EventProcessor::TriggerUserInputEvent(ChallengeSessionCollectEvent());
            }
            // Sent ahead of RefreshScore so that the score drawn already includes this frame.
            EventProcessor::TriggerEvent(GameUpdateEvent(time, dist, driftDelta));
            RefreshScore();
            break;
        }
        case eGamePhase::continue_game:
            // Unlike the intro and the game, time runs here even when the session is paused, and
            // no distance is credited.
            EventProcessor::TriggerEvent(GameUpdateEvent(zDeltaTime, 0.0f, 0.0f));
            RefreshScore();
            break;
        case eGamePhase::gameover:
            EventProcessor::TriggerEvent(GameUpdateEvent(zDeltaTime, 0.0f, 0.0f));
            RefreshScore();
            // Looked up again: an update may have ended the session.
            if ((session = DrivenSession()) && session->GamePhase() == eGamePhase::gameover &&
                session->GameOverTimer() >= LEAVE_GAMEOVER_AFTER) {
                EventProcessor::TriggerEvent(GameContinueToResultsEvent());
            }
            break;
        // Nothing is read or sent in these phases, so the baselines stay as they were.
        case eGamePhase::setup:
        case eGamePhase::results: break;
    }
}

void EndlessPlayDebugView::OnFocusChanged(bool zHasFocus) {
    if (zHasFocus) OnResume();
}

void EndlessPlayDebugView::OnResume() {
    const GameSessionStateBase* session = DrivenSession();
    if (!session || session->Paused()) return;
    // Pausing is limited to the two phases in which Step honours a pause; the continue and
    // game-over timers would run on regardless.
    if (session->GamePhase() != eGamePhase::intro && session->GamePhase() != eGamePhase::game) return;
    PauseOnResume();
}

// Goes through the one input slot, so another input in the same frame can replace it.
void EndlessPlayDebugView::UseBoost() { EventProcessor::TriggerUserInputEvent(EndlessUseBoostEvent()); }

StageGameData::eStage EndlessPlayDebugView::NextStage() {
    const EndlessSessionState* session = EndlessSessionHelper::ObtainSessionState();
    // Relies on the stages' enum values being consecutive, with Classic the last that can be
    // reached: from the stage just before it the result is Classic, and from Classic itself it is
    // none. Without an Endless session the result is the stage whose value is 0.
    const int next = session ? static_cast<int>(session->CurrentStage()) + 1 : 0;
    return next > static_cast<int>(StageGameData::eStage::Classic) ? StageGameData::eStage::none
                                                                   : static_cast<StageGameData::eStage>(next);
}

void EndlessPlayDebugView::ReachNextStage() {
    const StageGameData::eStage next = NextStage();
    // On the last stage NextStage gives none and no event is sent.
    if (next != StageGameData::eStage::none) EventProcessor::TriggerUserInputEvent(EndlessReachStageEvent(next));
}

std::string EndlessPlayDebugView::DeveloperReadout() {
    const EndlessSessionState* s = EndlessSessionHelper::ObtainSessionState();
    if (!s) return {};
    // The session may have no vehicle state, in which case the readout prints the name of none
    // instead of failing.
    const auto car = s->VehicleState() ? s->VehicleState()->VehicleID() : VehicleTypes::eVehicle::none;
    return fmt::format(
        "Game Time: {}\nVehicle: {}\nStarting Stage: {}\nCurrent Stage: {}\nNear Misses: {}\n"
        "Clean Run Time: {}\nReach {}",
        s->GameTime(), platform::EnumName(car), platform::EnumName(s->StartingStage()),
        platform::EnumName(s->CurrentStage()), s->NearMisses(), s->CleanRunTime(),
        GameDataHelper::GetStageDisplayName(NextStage()));
}

}  // namespace Tessarine::Game
