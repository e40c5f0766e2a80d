/*
 * Runs a challenge race from the choice of challenge to the claiming of its reward. Events arrive
 * at the event processor, which passes them to the controller; the controller reads the session
 * state and changes it through WritableState and WritableChallenge. Update ends timed and
 * collection races at the finish line or the time limit, while survival is judged on a crash. An
 * ending first records how the race ended and then calls OnGameOver, and RequestRewards works out
 * the medal again from the same state. Triggering an event can end the session, so the state is
 * fetched again where it is needed afterwards.
 */
#include "game/race/challenge_session.h"

#include <algorithm>

#include "game/backend/requests.h"
#include "game/data/game_data.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/framework/core/console_out.h"
#include "game/framework/core/utils.h"
#include "game/race/game_sessions.h"
#include "game/race/race_modes.h"
#include "game/race/rewards/reward_items.h"
#include "game/race/score_helper.h"
#include "game/services/audio.h"
#include "game/services/localization.h"

namespace Tessarine::Game {

using KVEngine::Controller;
using eChallengeType = ChallengeGameData::eChallengeType;
using eChallengeMedals = ChallengeGameData::eChallengeMedals;

ChallengeSessionState::ChallengeSessionState() {
    Writable().m_vehicleMaxHPInMode = START_HIT_POINTS;
    Writable().m_vehicleHP = START_HIT_POINTS;
}

// False until an answer about the rewards has been stored, and also false when that answer holds
// no gold tile.
bool ChallengeSessionState::HasGoldReward() const {
    return AreRewardsReceived() && std::ranges::any_of(Rewards(), [](const RewardItemState& zTile) {
               return zTile.Type == RewardsGameData::eRewards::gold;
           });
}

eChallengeMedals ChallengeSessionState::MedalForTotal(int zTotal) const {
    if (!m_challengeData) return eChallengeMedals::none;
    if (ChallengeType() == eChallengeType::BeatTheClock && HowEnded() != eHowEnded::completed) {
        return eChallengeMedals::none;
    }
    return m_challengeData->GetMedalForScore(zTotal);
}

// Gives null when there is no session state or it is of another kind, so callers check the result
// before using it.
ChallengeSessionState* ChallengeSessionController::State() const {
    return dynamic_cast<ChallengeSessionState*>(GameSessionControllerBase::State());
}

IWritableChallengeSessionState* ChallengeSessionController::WritableChallenge() const {
    ChallengeSessionState* state = State();
    return state ? &state->WritableChallenge() : nullptr;
}

void ChallengeSessionController::SetChallenge(const std::string& zChallengeUID) {
    auto* challenge = WritableChallenge();
    if (!challenge) return;
    challenge->m_challengeUID = zChallengeUID;
    challenge->m_challengeData = GameData::Instance().Challenges.GetChallenge(zChallengeUID);
    // An unknown UID stays stored but leaves the record null. The type then reads as None, the
    // medal is none and Update does nothing beyond the base's work.
    if (!challenge->m_challengeData) ConsoleOut::LogError("No challenge with id {}", zChallengeUID);
}

void ChallengeSessionController::ChangePhase(eGamePhase zPhase) {
    const ChallengeSessionState* state = State();
    if (!state) return;
    using P = eGamePhase;
    const P from = state->GamePhase();
    // Setup can only lead to the intro, and the intro only to the game or game over; other
    // requests from these two phases are dropped. From later phases the request goes straight to
    // the base.
    if (from == P::setup && zPhase != P::intro) return;
    if (from == P::intro && zPhase != P::game && zPhase != P::gameover) return;
    GameSessionControllerBase::ChangePhase(zPhase);
    // Stored once, on leaving setup, so that RequestRewards compares the result with the best from
    // before this race.
    if (from == P::setup) WritableState()->m_highscoreBefore = GetHighscore();
}

void ChallengeSessionController::SetGameTimeToLimit() {
    const ChallengeSessionState* state = State();
    if (!state || !state->ChallengeData()) return;
    // The division drops the milliseconds before the conversion: a limit of 90500 ms gives a game
    // time of 90.0 seconds.
    WritableState()->m_gameTime = static_cast<double>(state->ChallengeData()->TimeLimitMilliseconds() / 1000);
}

// The time and the way the race ended must be set before OnGameOver, which works out the total and
// the medal from the state.
void ChallengeSessionController::RunOutOfTime(eHowEnded zHowEnded) {
    SetGameTimeToLimit();
    Controller::SetDisabledControl(true);
    WritableState()->m_howEnded = zHowEnded;
    OnGameOver();
}

void ChallengeSessionController::Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) {
    GameSessionControllerBase::Update(zDeltaTime, zDeltaDist, zDeltaDrift);
    const ChallengeSessionState* state = State();  // the base's events may have ended the session
    if (!state || state->Paused()) return;
    // Zero means there is no earlier frame. No beep mark is below it, so the first frame of the
    // game cannot beep, even after a previous race left a small value here.
    if (state->GamePhase() == eGamePhase::intro) m_previousTimeLeft = 0.0f;
    if (state->GamePhase() != eGamePhase::game || !state->ChallengeData()) return;
    const ChallengeGameData& challenge = *state->ChallengeData();
    const eChallengeType type = challenge.ChallengeType();
    if (type != eChallengeType::BeatTheClock && type != eChallengeType::Collection) return;

    const float end = Controller::GetSectionInfo(0).EndM;
    const float tail = Controller::GetSplineInfo().TailM;
    // The clamp keeps the distance at zero once the tail has passed the end. With the end at 1000
    // m and the tail at 990 m, 10 m remain, about 32.8 feet.
    WritableChallenge()->m_distToFinishLine = Utils::ConvertMetersToFeet(std::max(0.0f, end - tail));
    if (tail >= end) {
        // A finish and the time limit in the same frame count as a finish.
        Controller::SetDisabledControl(true);
        WritableState()->m_howEnded = eHowEnded::completed;
        WritableState()->m_showGoal = true;
        OnGameOver();
        return;
    }
    if (!challenge.HasTimeLimit()) return;
    const float timeLeft = static_cast<float>(challenge.TimeLimitMilliseconds() - state->GameTimeMilliseconds());
    if (type == eChallengeType::BeatTheClock) {
        if (timeLeft <= 0.0f) RunOutOfTime(eHowEnded::outOfTime);
        return;
    }
    // Taken before RunOutOfTime changes the game time, and used below to tell whether the time ran
    // out with a medal in hand.
    const int running = ScoreHelper::GetScoreForSession(*state, false).TotalScore;
    for (const int mark : BEEP_MARKS_MS) {
        // A mark beeps on the one frame that crosses it. Going from 3010 to 2990 ms passes 3000
        // and beeps; on the next frame the previous value is 2990, so 3000 no longer matches. A
        // long frame that crosses several marks beeps for each.
        if (timeLeft <= static_cast<float>(mark) && static_cast<float>(mark) < m_previousTimeLeft) Audio::TimerBeep();
    }
    m_previousTimeLeft = timeLeft;
    if (timeLeft <= 0.0f) {
        const bool medal = challenge.GetMedalForScore(running) != eChallengeMedals::none;
        // Both outcomes show the same out-of-time message, but only outOfTimeCompleted can earn
        // rewards.
        RunOutOfTime(medal ? eHowEnded::outOfTimeCompleted : eHowEnded::outOfTime);
    }
}

void ChallengeSessionController::OnCrash() {
    GameSessionControllerBase::OnCrash();
    const ChallengeSessionState* state = State();
    if (!state) return;
    if (state->ChallengeType() == eChallengeType::Survival) {
        // Reaching the bronze distance is a completed survival race, however it ended.
        const int total = ScoreHelper::GetScoreForSession(*state, true).TotalScore;
        // The record needs no check here: without one the type would be None and not Survival.
        if (state->ChallengeData()->GetMedalForScore(total) != eChallengeMedals::none) {
            WritableState()->m_howEnded = eHowEnded::completed;
        }
    } else if (state->ChallengeType() == eChallengeType::Collection) {
        // A crash in a collection race sets the clock to the limit too, but leaves the way it
        // ended as the base recorded it.
        SetGameTimeToLimit();
    }
}

// The state must be final by now, because the choice between the winning and losing sound uses the
// same total and medal rule as the rewards.
void ChallengeSessionController::OnGameOver() {
    const ChallengeSessionState* state = State();
    if (!state) return;
    const int total = ScoreHelper::GetScoreForSession(*state, true).TotalScore;
    if (state->MedalForTotal(total) == eChallengeMedals::none) {
        Audio::GameOver();
    } else {
        Audio::YouWin();
    }
    EventProcessor::TriggerEvent(GameEndEvent());
}

void ChallengeSessionController::RequestRewards() {
    const ChallengeSessionState* state = State();
    if (!state) return;
    const int total = ScoreHelper::GetScoreForSession(*state, true).TotalScore;
    const eChallengeMedals medal = state->MedalForTotal(total);
    // Cleared first, so that a race that turns out not to be eligible ends without a medal,
    // whatever its total was worth.
    WritableChallenge()->m_eventMedal = eChallengeMedals::none;
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // Handlers of the waiting event may have ended the session, so the pointer from before it is
    // not used again.
    if (!(state = State())) return;

    const eHowEnded how = state->HowEnded();
    const eChallengeType type = state->ChallengeType();
    bool eligible = false;
    bool finished = false;
    // Eligible decides whether a request is sent at all; finished is only reported in it. A
    // survival race that reached a medal is sent with finished false, and so is a collection race
    // that ended in a crash.
    switch (type) {
        case eChallengeType::BeatTheClock: eligible = finished = how == eHowEnded::completed; break;
        case eChallengeType::Survival: eligible = how == eHowEnded::completed; break;
        case eChallengeType::Collection:
            finished = how == eHowEnded::completed || how == eHowEnded::outOfTimeCompleted;
            eligible = finished || how == eHowEnded::crashed;
            break;
        default:
            ConsoleOut::LogError("Trying to request reward for {} which is not handled yet", type);
            OnRewardsReceived(false, {});
            return;
    }
    if (!eligible) {
        // Answers locally with no rewards, which also clears the waiting flag and marks the
        // rewards as received, so nothing keeps waiting for a request that was not sent.
        OnRewardsReceived(false, {});
        return;
    }
    WritableChallenge()->m_eventMedal = medal;
    const ChallengeGameData& challenge = *state->ChallengeData();
    RewardRaceRequestJsonData data = RewardRequest(*state, GameDataTypes::eRaceType::Challenge, total);
    data.m_grade = static_cast<int>(medal);
    data.m_challengeType = static_cast<int>(type);
    data.m_stage = StageGameData::GetChallengeDifficulty(challenge.StageID());
    data.m_finished = finished;
    if (type == eChallengeType::Collection) data.m_collected = state->CollectedItems();
    // The best before is 0 when the player has none; a time only counts as better when it is lower.
    const int before = state->HighscoreBefore();
    const bool beatBest = before == 0 || ScoreHelper::HasBeatenChallengeHighscore(type, total, before);
    // Worked out before the request goes out, so that nothing reads the session state after
    // sending.
    const bool askRating = beatBest && medal == eChallengeMedals::gold &&
                           (how == eHowEnded::completed || how == eHowEnded::outOfTimeCompleted);

    SendRewardRequest(std::move(data));
    if (askRating) EventProcessor::TriggerEvent(RequestAppRaterMetaEvent());
}

void ChallengeSessionController::OnRewardsReceived(bool zSuccess, const std::vector<RewardItem>& zRewards) {
    // The waiting flag is cleared even when the session has gone in the meantime. The state is
    // fetched only afterwards, as this event could end it too.
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    auto* state = WritableState();
    if (!state) return;
    RaceRewardTiles made = MakeRewardTiles(zSuccess, zRewards, GameDataTypes::eRaceType::Challenge);
    state->m_rewards = std::move(made.tiles);
    state->m_hasFreeCrate = made.hasFreeCrate;
    // Set on failure as well: it says that an answer has come, not that anything was granted.
    state->m_areRewardsReceived = true;
}

// Returns 0 without a session or a record, the same value that RequestRewards takes to mean that
// there is no best yet.
int ChallengeSessionController::GetHighscore() const {
    const ChallengeSessionState* state = State();
    if (!state || !state->ChallengeData()) return 0;
    return MetaData::Instance().User().GetChallengeHighScore(state->ChallengeType(), state->ChallengeData()->StageID());
}

void ChallengeSessionController::SendGameOverMessage() {
    const ChallengeSessionState* state = State();
    // Survival shows no message, even though reaching a medal distance marks it as completed. In
    // the other types a crash or a quit falls to the default and stays silent.
    if (!state || state->ChallengeType() == eChallengeType::Survival) return;
    using M = GameMessageTypes::eMessageType;
    switch (state->HowEnded()) {
        case eHowEnded::outOfTime:
        case eHowEnded::outOfTimeCompleted:
            EventProcessor::TriggerEvent(
                GameMessageEvent(true, M::simple, std::string(Localization::Game_Message_OutOfTime.Str)));
            break;
        case eHowEnded::completed:
            EventProcessor::TriggerEvent(
                GameMessageEvent(true, M::delayPulse, std::string(Localization::Game_Message_Completed.Str)));
            break;
        default: break;
    }
}

void ChallengeSessionController::GoToResultsScreen() {
    const ChallengeSessionState* state = State();
    if (!state) return;
    if (state->HowEnded() == eHowEnded::quit) {
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Challenge));  // frees the state: read nothing after
        RaceModeScreens::ReturnHome();
        return;
    }
    RaceModeScreens::Open(std::make_shared<ChallengeResultsModeParams>());
}

void ChallengeSessionController::Collect() {
    const ChallengeSessionState* state = State();
    // Pick-ups count only while the game phase runs and the vehicle has health left, so one
    // touched after the final crash or past the finish adds nothing.
    if (!state || state->GamePhase() != eGamePhase::game || state->VehicleHealth() <= 0.0f) return;
    ++WritableChallenge()->m_collectedItems;
}

void ChallengeSessionController::ClaimReward() {
    const ChallengeSessionState* state = State();
    if (!state) return;
    WritableState()->m_openedCrate = true;
    // Stays 0 when no tile holds gold, and the popup opens all the same. With several gold tiles
    // the last one sets the amount, as they are not added up.
    int gold = 0;
    for (const RewardItemState& tile : state->Rewards()) {
        if (tile.Type == RewardsGameData::eRewards::gold) gold = tile.Quantity;
    }
    EventProcessor::TriggerEvent(ShowPopupEvent(
        std::make_shared<ClaimRewardPopupParams>(state->EventMedal(), GameDataTypes::eCurrency::Gold, gold)));
}

// Returns a reference, so the Challenge controller must be registered before any event reaches
// this processor.
GameSessionControllerBase& ChallengeSessionEventProcessor::Controller() {
    return *GameSessionsController::Instance().Controller(eSession::Challenge);
}

ChallengeSessionController* ChallengeSessionEventProcessor::ChallengeController() {
    return dynamic_cast<ChallengeSessionController*>(&Controller());
}

void ChallengeSessionEventProcessor::HandleEvent(GameCompleteSetupEvent& zEvent) {
    // Challenges are raced without a boost, so nothing guards the boost button's corner.
    KVEngine::Controller::SetExcludeAreaActive(false);
    GameSessionEventProcessorBase::HandleEvent(zEvent);
}

void ChallengeSessionEventProcessor::HandleEvent(ChallengeSessionSelectChallengeEvent& zEvent) {
    // The menu sound plays whether or not the controller is found or the UID is known.
    Audio::GoToNewMenuScreen();
    if (ChallengeSessionController* controller = ChallengeController()) controller->SetChallenge(zEvent.ChallengeUID);
}

void ChallengeSessionEventProcessor::HandleEvent(ChallengeSessionCollectEvent&) {
    if (ChallengeSessionController* controller = ChallengeController()) controller->Collect();
}

void ChallengeSessionEventProcessor::HandleEvent(ChallengeSessionClaimRewardEvent&) {
    if (ChallengeSessionController* controller = ChallengeController()) controller->ClaimReward();
}

bool ChallengeSessionHelper::HasSession() { return ObtainSessionState() != nullptr; }

// Null both when no challenge session is running and when the stored one is of another type, which
// is what HasSession relies on.
ChallengeSessionState* ChallengeSessionHelper::ObtainSessionState() {
    return dynamic_cast<ChallengeSessionState*>(GameSessions::Instance().ChallengeSession());
}

ChallengeSessionController* ChallengeSessionHelper::Controller() {
    return dynamic_cast<ChallengeSessionController*>(
        GameSessionsController::Instance().Controller(eSession::Challenge));
}

}  // namespace Tessarine::Game
