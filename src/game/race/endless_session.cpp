/*
 * Runs an Endless race from setup to rewards. Events reach EndlessSessionEventProcessor, which
 * passes them to the controller, and the controller keeps the race's data in one
 * EndlessSessionState that it reaches through State and WritableEndless, both null without a
 * session. In a frame, Update lets the base move on, then either times the continue offer or has
 * UpdateGamePhase track forks, checkpoints and the countdown. When the race is lost, OnGameOver
 * offers a continue or ends it. An event's handlers can end the session, so the frame code fetches
 * its state pointers again after raising one.
 */
#include "game/race/endless_session.h"

#include <cmath>

#include "game/backend/requests.h"
#include "game/data/game_data_helper.h"
#include "game/data/user_data.h"
#include "game/engine/controller.h"
#include "game/framework/core/console_out.h"
#include "game/framework/layers/overlays.h"
#include "game/race/game_sessions.h"
#include "game/race/score_helper.h"
#include "game/services/analytics.h"
#include "game/services/audio.h"
#include "game/services/engine_sound.h"
#include "game/services/localization.h"

namespace Tessarine::Game {

using KVEngine::Controller;
using eDataStage = StageGameData::eStage;

namespace {

float Feet(float zMetres) { return zMetres * static_cast<float>(GameSessionStateBase::METRES_TO_FEET); }

void PauseEngineSound(bool zPause, int zReason) {
    EngineSoundManager* sound = EngineSoundManager::Instance();
    if (!sound) return;
    if (zPause) {
        sound->Pause(zReason);
    } else {
        sound->UnPause(zReason);
    }
}

// Whole crates only. OnRewardsReceived treats a crateShard as a crate just when the inventory has
// a free one pending.
bool IsCrateReward(RewardsGameData::eRewards zType) {
    using R = RewardsGameData::eRewards;
    return zType == R::crate0 || zType == R::crate1 || zType == R::crate2 || zType == R::crate3 || zType == R::crate4;
}

}  // namespace

EndlessScreens& EndlessScreens::Instance() {
    static EndlessScreens s_screens;
    return s_screens;
}

EndlessSessionState::EndlessSessionState() {
    Writable().m_vehicleMaxHPInMode = START_HIT_POINTS;
    Writable().m_vehicleHP = START_HIT_POINTS;
}

// Hides the base's State with a narrower type. The cast gives null when there is no state or it is
// of another kind.
EndlessSessionState* EndlessSessionController::State() const {
    return dynamic_cast<EndlessSessionState*>(GameSessionControllerBase::State());
}

IWritableEndlessSessionState* EndlessSessionController::WritableEndless() const {
    EndlessSessionState* state = State();
    return state ? &state->WritableEndless() : nullptr;
}

// SetVehicle reads the selected boost, so this has to come before it in a setup. The exclude area
// is on while a boost waits to be fired, and UseBoost turns it off.
void EndlessSessionController::SetBoost(BoostGameData::eBoost zBoost) {
    if (auto* endless = WritableEndless()) endless->m_selectedBoost = zBoost;
    Controller::SetExcludeAreaActive(zBoost != BoostGameData::eBoost::none);
}

void EndlessSessionController::SetStage(eDataStage zStage) {
    GameSessionControllerBase::SetStage(zStage);
    auto* endless = WritableEndless();
    if (!endless) return;
    // Starts the list afresh with the starting stage. ReachStage appends at each fork, so a size
    // above 1 means a fork was passed.
    endless->m_stagesPlayed = {zStage};
    // A fast travel to the last stage has no checkpoint ahead to count down to.
    if (zStage == eDataStage::NeonHighway) endless->m_showInfinite = true;
}

void EndlessSessionController::SetVehicle(VehicleTypes::eVehicle zVehicle) {
    auto* state = WritableState();
    auto* endless = WritableEndless();
    if (!state || !endless) return;
    // The health boost works from here instead of waiting for UseBoost, and is marked as used so
    // that the reward request names it. With the starting 4 hit points the test 4 <= 5 passes and
    // both values become 6; at a maximum of 6 or more nothing is added and the boost stays unused.
    if (endless->m_selectedBoost == BoostGameData::eBoost::health && state->m_vehicleMaxHPInMode <= HEALTH_BOOST_CAP) {
        state->m_vehicleMaxHPInMode += HEALTH_BOOST_HIT_POINTS;
        state->m_vehicleHP += HEALTH_BOOST_HIT_POINTS;
        endless->m_usedBoost = true;
    }
    GameSessionControllerBase::SetVehicle(zVehicle);
}

void EndlessSessionController::UseBoost() {
    auto* endless = WritableEndless();
    if (!endless) return;
    endless->m_usedBoost = true;
    Controller::ActivateBoost(endless->m_selectedBoost);
    Controller::SetExcludeAreaActive(false);
}

void EndlessSessionController::ReachStage(eDataStage zStage) {
    if (auto* endless = WritableEndless()) endless->m_stagesPlayed.push_back(zStage);
}

// Takes only the steps listed below and logs any other without changing the phase, a repeat of the
// present phase included. The plain course is setup, intro, game, gameover, results, with
// continue_game as a side step that leads back to game or on to gameover.
void EndlessSessionController::ChangePhase(eGamePhase zPhase) {
    const EndlessSessionState* state = State();
    if (!state) return;
    const eGamePhase from = state->GamePhase();
    using P = eGamePhase;
    const bool accepted = (from == P::setup && zPhase == P::intro) ||
                          (from == P::intro && (zPhase == P::game || zPhase == P::gameover)) ||
                          (from == P::game && (zPhase == P::gameover || zPhase == P::continue_game)) ||
                          (from == P::continue_game && (zPhase == P::game || zPhase == P::gameover)) ||
                          (from == P::gameover && zPhase == P::results);
    if (!accepted) {
        ConsoleOut::LogError("Unsupported endless session phase change from {} to {}", from, zPhase);
        return;
    }
    GameSessionControllerBase::ChangePhase(zPhase);
    // No step leads back to setup, so this runs once in a race. The best score is kept now for
    // later comparison, and the countdown gets the current stage's full time, which means the
    // stage must be set already.
    if (from == P::setup) {
        auto* writable = WritableState();
        auto* endless = WritableEndless();
        writable->m_highscoreBefore = GetHighscore();
        endless->CountdownTimer = StageGameData::GetStageTimeDuration(state->CurrentStage());
    }
}

// The limits belong to the lower band: exactly 60 gives 0, 61 gives 0.5, 80 still gives 0.5 and 81
// gives 1. Without a session the speed counts as 0.
float EndlessSessionController::GetScoreMultiplierForSpeed() const {
    const EndlessSessionState* state = State();
    const float speed = state ? state->VehicleSpeed() : 0.0f;
    if (speed > SCORE_SPEED_MULTIPLIER_THRESHOLD_2) return 1.0f;
    if (speed > SCORE_SPEED_MULTIPLIER_THRESHOLD_1) return 0.5f;
    return 0.0f;
}

void EndlessSessionController::Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) {
    GameSessionControllerBase::Update(zDeltaTime, zDeltaDist, zDeltaDrift);
    const EndlessSessionState* state = State();  // the base's events may have ended the session
    if (!state || state->Paused()) return;
    if (state->GamePhase() == eGamePhase::continue_game) {
        // The offer's clock moves by at least MIN_FRAME_TIME, even when the frame's delta is
        // smaller.
        WritableEndless()->m_continueTimer += std::max(zDeltaTime, MIN_FRAME_TIME);
        m_justContinued = true;
    } else if (state->GamePhase() == eGamePhase::game) {
        UpdateGamePhase(zDeltaTime);
    }
}

// Runs on the first frame inside a fork, which is the checkpoint: it notes the two exits, adds hit
// points and adds time. The state is used unchecked at first, so the caller must have a live one.
void EndlessSessionController::EnterSplit(const KVEngine::sSectionInfo& zSection) {
    auto* endless = WritableEndless();
    endless->m_leftStage = GameDataHelper::GetDataStageFromInGameStage(static_cast<::eStage>(zSection.NextLeftStage));
    endless->m_rightStage = GameDataHelper::GetDataStageFromInGameStage(static_cast<::eStage>(zSection.NextRightStage));
    if (endless->m_leftStage == eDataStage::NeonHighway) endless->m_showInfinite = true;
    Controller::AdjustHealth(CHECKPOINT_HIT_POINTS);
    // Right after a continue the countdown was just recomputed; the checkpoint's time would count twice.
    if (!m_justContinued) {
        // Uses the left exit's time whichever side is taken, as the choice is still open. With
        // 12.4 seconds left and a duration of 60, the countdown becomes 72.4 and the message shows
        // 60.
        const float extra = StageGameData::GetStageTimeDuration(endless->m_leftStage);
        EventProcessor::TriggerEvent(GameMessageEvent(
            true, GameMessageTypes::eMessageType::pulse,
            Localization::Format(Localization::Game_Message_AdditionalTime_Format, static_cast<int>(extra))));
        if (!(endless = WritableEndless())) return;
        endless->CountdownTimer += extra;
    }
    // Stays at zero until UpdateGamePhase starts measuring again, SPLIT_START_DISTANCE_METERS into
    // the fork.
    endless->SetDistToCheckpoint(0.0f);
}

void EndlessSessionController::UpdateGamePhase(float zDeltaTime) {
    const KVEngine::sSectionInfo section = Controller::GetCurrentPlayerSection();
    const sSplineInfo spline = Controller::GetSplineInfo();
    const float toNext = GetDistToNextSection();
    const bool inSplit = section.Stage == eStage_Split;
    auto* endless = WritableEndless();
    if (inSplit) {
        // LastStageWasSplit still holds the previous frame's answer here, so EnterSplit runs on
        // the way in and not on later frames of the fork.
        if (!endless->LastStageWasSplit) {
            EnterSplit(section);
            if (!(endless = WritableEndless())) return;
        }
        if (GetDistInCurrentSection() >= SPLIT_START_DISTANCE_METERS) {
            endless->m_inSplitRoute = true;
            // An even building index with no choice stored is the moment the fork is decided.
            // Storing the choice sends the next frames to the else branch, so the stage is not
            // announced again.
            if (spline.CurBuildingSectionIndex % 2 == 0 &&
                endless->m_splitChoice == IWritableEndlessSessionState::eSplitChoice::none) {
                // Only -1 means left; any other value is taken as right.
                const bool left = spline.SplitDirectionTaken == -1;
                endless->m_splitChoice = left ? IWritableEndlessSessionState::eSplitChoice::left
                                              : IWritableEndlessSessionState::eSplitChoice::right;
                endless->m_choiceTime = platform::Clock::LocalNow();
                const eDataStage next = left ? endless->m_leftStage : endless->m_rightStage;
                // The last stage never ends: from here on there is no checkpoint to count down to.
                if (next == eDataStage::NeonHighway) endless->m_showInfinite = true;
                EndlessReachStageEvent reached(next);
                EventProcessor::TriggerEvent(reached);
                if (!(endless = WritableEndless())) return;
            } else {
                endless->m_carOnLeftSideOfTrack = Controller::GetPlayerWhichSideOfRoad() == -1;
                const KVEngine::sSectionInfo building = Controller::GetSectionInfo(spline.CurBuildingSectionIndex);
                // While the section being built is a fork, its exits are the stages on offer, so
                // they are refreshed and the choice is held open.
                if (building.Stage == eStage_Split) {
                    endless->m_leftStage =
                        GameDataHelper::GetDataStageFromInGameStage(static_cast<::eStage>(building.NextLeftStage));
                    endless->m_rightStage =
                        GameDataHelper::GetDataStageFromInGameStage(static_cast<::eStage>(building.NextRightStage));
                    endless->m_splitChoice = IWritableEndlessSessionState::eSplitChoice::none;
                }
                endless->SetDistToCheckpoint(Feet(toNext));
            }
        }
    } else {
        endless->SetDistToCheckpoint(Feet(toNext));
        const eDataStage stage = GameDataHelper::GetDataStageFromInGameStage(static_cast<::eStage>(section.Stage));
        // Inside a fork this is not touched, so the current stage remains the one just left, and
        // GetResetCountdownTime uses that stage's duration.
        if (stage != eDataStage::none) WritableState()->m_currentStage = stage;
        if (stage == eDataStage::NeonHighway) endless->m_showInfinite = true;
        endless->m_inSplitRoute = false;
        endless->m_splitChoice = IWritableEndlessSessionState::eSplitChoice::none;
    }

    // Read after the fork handling, so checkpoint time granted in this frame counts before the
    // frame's own time comes off.
    const float left = endless->CountdownTimer;
    for (int second = 1; second <= COUNTDOWN_BEEPS; ++second) {
        // Beeps as the countdown crosses a whole second from 5 down to 1. From 3.01 with a delta
        // of 0.02 it falls to 2.99 and the test holds for 3 alone. A frame that starts at exactly
        // 3.0 stays silent for 3, as reaching it already beeped.
        if (left > static_cast<float>(second) && left - zDeltaTime <= static_cast<float>(second)) Audio::TimerBeep();
    }
    endless->CountdownTimer = std::max(0.0f, left - zDeltaTime);
    endless->LastStageWasSplit = inSplit;
    if (endless->CountdownTimer <= 0.0f) {
        // Stored first, so the cause is in place for whatever the health change and the message
        // set off.
        WritableState()->m_howEnded = eHowEnded::outOfTime;
        Controller::AdjustHealth(-State()->VehicleMaxHPInMode());
        EventProcessor::TriggerEvent(GameMessageEvent(true, GameMessageTypes::eMessageType::simple,
                                                      std::string(Localization::Game_Message_OutOfTime.Str)));
        if (!State()) return;
        OnGameOver();
    }
    // Cleared at the frame's end, once EnterSplit has had its chance to hold back the extra time.
    m_justContinued = false;
}

float EndlessSessionController::GetDistInCurrentSection() const {
    return Controller::GetSplineInfo().TailM - Controller::GetCurrentPlayerSection().StartM;
}

// A fork counts together with the stage after it, so the distance runs to that stage's end. If
// that stage is not placed yet, the left exit's length stands in: with the tail at 1100, the fork
// ending at 1300 and a left stage of 2000 metres, the result is 1300 + 2000 - 1100 = 2200.
float EndlessSessionController::GetDistToNextSection() const {
    const KVEngine::sSectionInfo current = Controller::GetCurrentPlayerSection();
    const float tail = Controller::GetSplineInfo().TailM;
    if (current.Stage != eStage_Split) return current.EndM - tail;
    const KVEngine::sSectionInfo next = Controller::GetNextPlayerSection();
    if (next.Stage == eStage_Split || next.Stage == eStage__NotSet) {
        return current.EndM + GameDataHelper::GetStageLengthMeters(static_cast<::eStage>(current.NextLeftStage)) - tail;
    }
    return next.EndM - tail;
}

// Covers the same stretch as GetDistToNextSection, or the share in GetSectionProgressLeft would be
// wrong. A fork adds the stage ahead, and a later stage adds the fork behind it: a 300 metre fork
// and a 2000 metre stage give 2300 either way.
float EndlessSessionController::GetSectionLength() const {
    const KVEngine::sSectionInfo current = Controller::GetCurrentPlayerSection();
    float length = current.EndM - current.StartM;
    if (current.Stage == eStage_Split) {
        const KVEngine::sSectionInfo next = Controller::GetNextPlayerSection();
        length += (next.Stage == eStage_Split || next.Stage == eStage__NotSet)
                      ? GameDataHelper::GetStageLengthMeters(static_cast<::eStage>(current.NextLeftStage))
                      : next.EndM - next.StartM;
        return length;
    }
    const EndlessSessionState* state = State();
    const eDataStage stage = GameDataHelper::GetDataStageFromInGameStage(static_cast<::eStage>(current.Stage));
    if (state && stage != state->StartingStage()) {
        const KVEngine::sSectionInfo split = Controller::GetLastSplitSection();
        length += split.EndM - split.StartM;
    }
    return length;
}

// Falls from 1 at the start of the stretch to 0 at its end. An empty length gives 0 instead of a
// division by zero.
float EndlessSessionController::GetSectionProgressLeft() const {
    const float length = GetSectionLength();
    return length > 0.0f ? std::clamp(GetDistToNextSection() / length, 0.0f, 1.0f) : 0.0f;
}

// The player never gets less than the time still on the clock. Halfway through a 60 second stage
// with the countdown at 0 it is max(30, 0) + 15 = 45; with 40 seconds left it is max(30, 40) + 15
// = 55.
float EndlessSessionController::GetResetCountdownTime() const {
    const EndlessSessionState* state = State();
    if (!state) return 0.0f;
    return std::max(GetSectionProgressLeft() * StageGameData::GetStageTimeDuration(state->CurrentStage()),
                    state->CountdownTimeleft()) +
           COUNTDOWN_CONTINUE_BONUS_ADDITIONAL_TIME;
}

void EndlessSessionController::OnGameOver() {
    const EndlessSessionState* state = State();
    if (!state) return;
    Controller::SetDisabledControl(true);
    WritableState()->m_gameOverTimer = 0.0f;
    // There is no offer after a used continue, nor offline. The sound compares with the best score
    // from before the race, and an equal score does not count as a win.
    if (state->UsedContinue() || IsOffline()) {
        if (ScoreHelper::GetScoreForSession(*state, true).TotalScore > state->HighscoreBefore()) {
            Audio::YouWin();
        } else {
            Audio::GameOver();
        }
        EventProcessor::TriggerEvent(GameEndEvent());
        return;
    }
    // The offer has no pause menu, so a pause that was on its way would freeze it.
    ClearPauseOutsidePlay();
    ChangePhase(eGamePhase::continue_game);
    PauseEngineSound(true, ENGINE_PAUSE_CONTINUE);
}

// Reverses what OnGameOver did to the phase, the engine sound and the controls. The used mark
// makes the next OnGameOver final.
void EndlessSessionController::Continue() {
    const EndlessSessionState* state = State();
    if (!state) return;
    if (state->GamePhase() != eGamePhase::continue_game) {
        ConsoleOut::LogError("Trying to continue game in wrong session phase {}", state->GamePhase());
        return;
    }
    ChangePhase(eGamePhase::game);
    WritableEndless()->m_usedContinue = true;
    PauseEngineSound(false, ENGINE_PAUSE_CONTINUE);
    ResetContinueCountdown();
    Controller::SetDisabledControl(false);
    Controller::ResetNow(true, true);
}

void EndlessSessionController::ResetContinueCountdown() {
    if (auto* endless = WritableEndless()) endless->CountdownTimer = GetResetCountdownTime();
}

// Only starts the purchase: the race stays in the offer until the reply reaches
// OnPurchaseComplete, which also lifts the waiting mark set here.
void EndlessSessionController::PayForContinue() {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    Analytics& analytics = Analytics::Instance();
    analytics.ResetProperties("Continue", true);
    analytics.AddProperty("ContinueType", "PayGold");
    analytics.SendEvent("Continue", true);
    Audio::MakePurchase();
    BuyMiscMetaEvent buy(CONTINUE_ITEM);
    // The payment is for this race alone: a reply that lands in a later race's offer must not continue it.
    std::weak_ptr<GameSessionStateBase> session = GameSessions::Instance().SharedSession(eSession::Endless);
    buy.SetCallbackMethod([session](const MetaEngineRequestBase::RequestCallbackData& zResult) {
        EndlessSessionController* controller = EndlessSessionHelper::Controller();
        if (!controller) return;
        const auto alive = session.lock();
        // A failed or outdated payment is passed on as false instead of being dropped, so the
        // waiting mark is still lifted.
        controller->OnPurchaseComplete(zResult.Success && alive && alive.get() == controller->State());
    });
    EventProcessor::TriggerEvent(buy);
}

void EndlessSessionController::OnPurchaseComplete(bool zSuccess) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    EventProcessor::TriggerEvent(RefreshTopBarDisplayEvent(false, true));
    // The reply can come after the race has gone; only a race still on offer continues.
    if (zSuccess && State()) Continue();
}

void EndlessSessionController::RequestRewards() {
    const EndlessSessionState* state = State();
    if (!state) return;
    IntArray stages;
    for (const eDataStage stage : state->StagesPlayed()) stages.push_back(static_cast<int>(stage));
    const BoostGameData::eBoost boost = state->UsedBoost() ? state->SelectedBoost() : BoostGameData::eBoost::none;
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(true));
    // A quit race, or one with no recorded end, sends no request. The empty failed reply lifts the
    // waiting mark and lets the results go on.
    if (state->HowEnded() == eHowEnded::quit || state->HowEnded() == eHowEnded::none) {
        OnRewardsReceived(false, {});
        return;
    }
    const int total = ScoreHelper::GetScoreForSession(*state, true).TotalScore;
    RewardRaceRequestJsonData data = RewardRequest(*state, GameDataTypes::eRaceType::Endless, total);
    data.m_stagesPlayed = stages;
    // No boost is sent as the empty text: the service takes "none" for a boost of no known kind.
    data.m_boostUsed = boost == BoostGameData::eBoost::none ? std::string() : platform::EnumName(boost);
    // Needs a beaten best score and a passed fork; a race that ends on its starting stage has one
    // entry and does not count.
    const bool beatBest = total > state->HighscoreBefore() && stages.size() > 1;
    SendRewardRequest(std::move(data));
    if (beatBest) EventProcessor::TriggerEvent(RequestAppRaterMetaEvent());
}

void EndlessSessionController::OnRewardsReceived(bool zSuccess, const std::vector<RewardItem>& zRewards) {
    EventProcessor::TriggerEvent(SetGameWaitingForNetworkEvent(false));
    auto* state = WritableState();
    if (!state) return;
    const InventoryData& inventory = MetaData::Instance().User().Inventory();
    const auto race = GameDataTypes::eRaceType::Endless;
    std::vector<RewardItemState> list;
    bool crate = false;
    if (zSuccess) {
        for (const RewardItem& reward : zRewards) {
            const RewardsGameData::eRewards type = GameDataHelper::GetRewardType(reward.name);
            // The id is the place in the list: two rewards get 0 and 1, and a pending crate added
            // below gets 2.
            list.push_back({static_cast<int>(list.size()), type, reward.quantity});
            // With a free crate pending, a shard in the reply stands for it, so the block below
            // adds no second entry.
            if (IsCrateReward(type) ||
                (type == RewardsGameData::eRewards::crateShard && inventory.HasFreeCratePending(race))) {
                crate = true;
            }
        }
    }
    // Runs after a failed request too, so a crate that the inventory holds is shown even without a
    // reply.
    if (!crate && inventory.HasFreeCratePending(race)) {
        list.push_back({static_cast<int>(list.size()),
                        GameDataHelper::GetRewardIDForCrateRarity(inventory.GetRarityOfPendingCrate(race)), 1});
        crate = true;
    }
    state->m_hasFreeCrate = crate;
    state->m_areRewardsReceived = true;
    state->m_rewards = std::move(list);
    state->m_nextCrateType = static_cast<CratesGameData::eCrate>(inventory.GetQualityOfNextCrate(race));
    state->m_currentCrateShards = inventory.GetCrateProgress(race);
}

int EndlessSessionController::GetHighscore() const { return MetaData::Instance().User().GetEndlessHighScore(); }

// A quit race skips the results and goes home. Calling an empty std::function throws, so each link
// is tested first.
void EndlessSessionController::GoToResultsScreen() {
    const EndlessSessionState* state = State();
    if (!state) return;
    if (state->HowEnded() == eHowEnded::quit) {
        EventProcessor::TriggerEvent(SessionEndEvent(eSession::Endless));  // frees the state: read nothing after
        if (const auto home = EndlessScreens::Instance().returnHome) home();
        return;
    }
    if (const auto results = EndlessScreens::Instance().openResults) results();
}

EndlessSessionController& EndlessSessionEventProcessor::Controller() { return *EndlessSessionHelper::Controller(); }

void EndlessSessionEventProcessor::HandleEvent(GameCompleteSetupEvent& zEvent) {
    // Goes in ahead of the base's setup handling, because SetVehicle decides on the extra hit
    // points from the boost.
    Controller().SetBoost(zEvent.BoostID);
    GameSessionEventProcessorBase::HandleEvent(zEvent);
}

// Gold has to wait for the purchase reply, while the advert type continues the race at once.
void EndlessSessionEventProcessor::HandleEvent(EndlessContinueEvent& zEvent) {
    if (zEvent.ContinueType == EndlessContinueEvent::eContinueType::gold) {
        Controller().PayForContinue();
    } else {
        Controller().Continue();
    }
}

void EndlessSessionEventProcessor::HandleEvent(EndlessUseBoostEvent&) { Controller().UseBoost(); }
void EndlessSessionEventProcessor::HandleEvent(EndlessReachStageEvent& zEvent) {
    Controller().ReachStage(zEvent.StageID);
}
void EndlessSessionEventProcessor::HandleEvent(EndlessSkipGameOverEvent&) { Controller().SkipGameOver(); }

bool EndlessSessionHelper::HasSession() { return GameSessions::Instance().EndlessSession() != nullptr; }
EndlessSessionState* EndlessSessionHelper::ObtainSessionState() { return GameSessions::Instance().EndlessSession(); }

EndlessSessionController* EndlessSessionHelper::Controller() {
    return dynamic_cast<EndlessSessionController*>(GameSessionsController::Instance().Controller(eSession::Endless));
}

}  // namespace Tessarine::Game
