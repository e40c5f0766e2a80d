/*
 * Carries a Classic race through its phases, its ending and its rewards. The controller adds
 * Classic steps to the session base, which still makes the phase changes themselves. Results are
 * written to the session state, where the screens read them. The helper at the end finds that
 * state and its controller through the shared session objects.
 */
#include "game/race/classic_session.h"

#include "game/backend/requests.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/race/game_sessions.h"
#include "game/race/race_modes.h"
#include "game/race/score_helper.h"
#include "game/services/audio.h"

namespace Tessarine::Game {

using KVEngine::Controller;

ClassicSessionState::ClassicSessionState() {
    Writable().m_vehicleMaxHPInMode = MAX_HIT_POINTS;
    Writable().m_vehicleHP = START_HIT_POINTS;
}

// From setup only intro is accepted, and from intro only game or gameover; other requests there
// are dropped without a word. Later phases leave the choice to the base.
void ClassicSessionController::ChangePhase(eGamePhase zPhase) {
    const GameSessionStateBase* state = State();
    if (!state) return;
    using P = eGamePhase;
    switch (state->GamePhase()) {
        case P::setup:
            if (zPhase != P::intro) return;
            GameSessionControllerBase::ChangePhase(zPhase);
            // Taken before the race is driven, so the ending compares with the old record even if
            // the stored one has changed by then.
            WritableState()->m_highscoreBefore = GetHighscore();
            return;
        case P::intro:
            if (zPhase != P::game && zPhase != P::gameover) return;
            // The race stage gave the car every hit point of the mode; the race runs on the last one alone.
            if (zPhase == P::game) Controller::AdjustHealth(state->VehicleHP() - state->VehicleMaxHPInMode());
            Controller::SetIncreaseMinSpeed(true);
            GameSessionControllerBase::ChangePhase(zPhase);
            return;
        default: GameSessionControllerBase::ChangePhase(zPhase); return;
    }
}

void ClassicSessionController::OnGameOver() {
    const GameSessionStateBase* state = State();
    if (!state) return;
    // The comparison is strict, so equalling the record plays the game-over sound.
    if (ScoreHelper::GetScoreForSession(*state, true).TotalScore > state->HighscoreBefore()) {
        Audio::OldSchoolYouWin();
    } else {
        Audio::OldSchoolGameOver();
    }
    EventProcessor::TriggerEvent(GameEndEvent());
}

void ClassicSessionController::RequestRewards() {
    const GameSessionStateBase* state = State();
    if (!state) return;
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // A race that was quit or has no recorded ending sends no request. It takes the same path as a
    // failed reply, which also lifts the waiting flag raised above.
    if (state->HowEnded() == eHowEnded::quit || state->HowEnded() == eHowEnded::none) {
        OnRewardsReceived(false, {});
        return;
    }
    // A Classic race never asks for the app rating.
    SendRewardRequest(RewardRequest(*state, GameDataTypes::eRaceType::Classic,
                                    ScoreHelper::GetScoreForSession(*state, true).TotalScore));
}

void ClassicSessionController::OnRewardsReceived(bool zSuccess, const std::vector<RewardItem>& zRewards) {
    // Comes before the state test, so the wait ends even when the reply finds no session left.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    IWritableClassicSessionState* state = WritableState();
    if (!state) return;
    RaceRewardTiles made = MakeRewardTiles(zSuccess, zRewards, GameDataTypes::eRaceType::Classic);
    state->m_rewards = std::move(made.tiles);
    state->m_hasFreeCrate = made.hasFreeCrate;
    // Set last, once the tiles are in place. It means that an answer has come, not that it
    // succeeded.
    state->m_areRewardsReceived = true;
}

int ClassicSessionController::GetHighscore() const { return MetaData::Instance().User().GetClassicHighScore(); }

void ClassicSessionController::GoToResultsScreen() {
    const GameSessionStateBase* state = State();
    if (!state) return;
    if (state->HowEnded() == eHowEnded::quit) {
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Classic));  // frees the state: read nothing after
        RaceModeScreens::ReturnHome();
        return;
    }
    RaceModeScreens::Open(std::make_shared<ClassicResultsModeParams>());
}

// Needs a live Classic controller, as the pointer is dereferenced without a test.
ClassicSessionController& ClassicSessionEventProcessor::Controller() { return *ClassicSessionHelper::Controller(); }

void ClassicSessionEventProcessor::HandleEvent(GameCompleteSetupEvent& zEvent) {
    KVEngine::Controller::SetExcludeAreaActive(false);
    GameSessionEventProcessorBase::HandleEvent(zEvent);
}

bool ClassicSessionHelper::HasSession() { return ObtainSessionState() != nullptr; }

ClassicSessionState* ClassicSessionHelper::ObtainSessionState() {
    // Gives null both when there is no session and when it is of another type. Ending the session
    // frees the state, so callers fetch it again instead of keeping the pointer.
    return dynamic_cast<ClassicSessionState*>(GameSessions::Instance().ClassicSession());
}

ClassicSessionController* ClassicSessionHelper::Controller() {
    return dynamic_cast<ClassicSessionController*>(GameSessionsController::Instance().Controller(eSession::Classic));
}

}  // namespace Tessarine::Game
