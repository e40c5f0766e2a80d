// The Endless race: a chain of stages against a countdown, with a fork between two stages, a checkpoint at each
// fork, one continue, and a boost fired from the play screen.
#pragma once

#include <cmath>
#include <functional>

#include "game/data/records/refresh_records.h"
#include "game/engine/controller.h"
#include "game/race/session_controller.h"

namespace Tessarine::Game {

// The Endless fields that the controller writes. EndlessSessionState inherits them privately, so
// other code reads them through its getters.
struct IWritableEndlessSessionState {
    NAMED_ENUM(eSplitChoice, none, left, right);

    int m_distToCheckpointRound = 0;
    // The starting stage comes first, followed by an entry for each fork taken.
    std::vector<StageGameData::eStage> m_stagesPlayed;
    BoostGameData::eBoost m_selectedBoost = BoostGameData::eBoost::none;
    // Set by UseBoost, or by SetVehicle when it applies the health boost.
    bool m_usedBoost = false;
    // Once set, OnGameOver ends the race instead of making another offer.
    bool m_usedContinue = false;
    float m_continueTimer = 0.0f;     // seconds in the continue offer
    float m_distToCheckpoint = 0.0f;  // feet
    // ChangePhase fills this on leaving setup, and UpdateGamePhase keeps it from going below zero.
    float CountdownTimer = 0.0f;      // seconds left
    // Turned on when NeonHighway is the starting, current or chosen stage, or the left exit on
    // entering a fork. The controller does not turn it off again.
    bool m_showInfinite = false;
    bool m_inSplitRoute = false;
    // Tells whether the previous game frame was in a fork, which is how the entry into one is
    // noticed.
    bool LastStageWasSplit = false;
    bool m_carOnLeftSideOfTrack = false;
    // The fork's two exits, set on entering it and refreshed while the section being built is a
    // fork.
    StageGameData::eStage m_leftStage = StageGameData::eStage::City;
    StageGameData::eStage m_rightStage = StageGameData::eStage::City;
    // Back to none on each frame spent on a plain stage, so a new fork starts undecided.
    eSplitChoice m_splitChoice = eSplitChoice::none;
    // Written when a fork's side is decided; min() means that no fork has been decided in this
    // race.
    platform::DateTime m_choiceTime = platform::DateTime::min();  // wall clock

    // Keeps the exact and the whole-foot distance in step, so set both through here. Rounding is
    // downward: 152.9 becomes 152 and -0.5 becomes -1.
    void SetDistToCheckpoint(float zFeet) {
        m_distToCheckpoint = zFeet;
        m_distToCheckpointRound = static_cast<int>(std::floor(zFeet));
    }

protected:
    // Protected and not virtual, so a state can't be deleted through a pointer to this part of it.
    ~IWritableEndlessSessionState() = default;
};

// Adds the Endless fields to the common session state. The getters serve readers, and changes go
// through WritableEndless.
class EndlessSessionState final : public GameSessionStateBase, private IWritableEndlessSessionState {
public:
    using eSplitChoice = IWritableEndlessSessionState::eSplitChoice;
    static constexpr int START_HIT_POINTS = 4;

    EndlessSessionState();
    eSession SessionType() const override { return eSession::Endless; }
    GameDataTypes::eRaceType RaceType() const override { return GameDataTypes::eRaceType::Endless; }
    // The conversion works only inside the class, as the base is private, so this is the way in
    // for writers.
    IWritableEndlessSessionState& WritableEndless() { return *this; }

    int DistToCheckpointRound() const { return m_distToCheckpointRound; }
    const std::vector<StageGameData::eStage>& StagesPlayed() const { return m_stagesPlayed; }
    BoostGameData::eBoost SelectedBoost() const { return m_selectedBoost; }
    bool UsedBoost() const { return m_usedBoost; }
    bool UsedContinue() const { return m_usedContinue; }
    float ContinueTimer() const { return m_continueTimer; }
    float DistToCheckpoint() const { return m_distToCheckpoint; }
    float CountdownTimeleft() const { return CountdownTimer; }
    bool ShowInfinite() const { return m_showInfinite; }
    bool InSplitRoute() const { return m_inSplitRoute; }
    bool LastFrameWasSplit() const { return LastStageWasSplit; }
    bool CarOnLeftSideOfTrack() const { return m_carOnLeftSideOfTrack; }
    StageGameData::eStage LeftStage() const { return m_leftStage; }
    StageGameData::eStage RightStage() const { return m_rightStage; }
    eSplitChoice SplitChoice() const { return m_splitChoice; }
    platform::DateTime ChoiceTime() const { return m_choiceTime; }
};

struct EndlessContinueEvent;
struct EndlessUseBoostEvent;
struct EndlessReachStageEvent;
struct EndlessSkipGameOverEvent;

// Where a finished race goes next; the results and home screens fill these in.
struct EndlessScreens {
    // Empty until filled in, so callers test it before the call.
    std::function<void()> openResults;
    std::function<void()> returnHome;  // through the loading screen for the front-end stage
    static EndlessScreens& Instance();
};

// One controller serves the Endless races of a whole run, so data that belongs to a single race
// goes into the state, which is new for each one.
class EndlessSessionController final : public GameSessionControllerBase {
public:
    static constexpr float SCORE_SPEED_MULTIPLIER_THRESHOLD_1 = 60.0f;
    static constexpr float SCORE_SPEED_MULTIPLIER_THRESHOLD_2 = 80.0f;
    static constexpr float COUNTDOWN_CONTINUE_BONUS_ADDITIONAL_TIME = 15.0f;  // seconds
    // How far into a fork the car must be before its side is read and the distance is measured
    // again.
    static constexpr float SPLIT_START_DISTANCE_METERS = 50.0f;
    static constexpr int CHECKPOINT_HIT_POINTS = 2;
    static constexpr int HEALTH_BOOST_HIT_POINTS = 2;
    static constexpr int HEALTH_BOOST_CAP = 5;  // the boost adds only up to this many starting hit points
    static constexpr int COUNTDOWN_BEEPS = 5;   // the last whole seconds that beep
    // The reason number that pairs the engine sound's pause in OnGameOver with the unpause in
    // Continue.
    static constexpr int ENGINE_PAUSE_CONTINUE = 8;
    static constexpr const char* CONTINUE_ITEM = "continueGame";

    eSession Kind() const override { return eSession::Endless; }
    EndlessSessionState* State() const;
    IWritableEndlessSessionState* WritableEndless() const;

    void SetStage(StageGameData::eStage zStage) override;
    void SetVehicle(VehicleTypes::eVehicle zVehicle) override;
    void ChangePhase(eGamePhase zPhase) override;
    void Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift) override;
    float GetScoreMultiplierForSpeed() const override;
    void OnGameOver() override;
    void RequestRewards() override;
    int GetHighscore() const override;
    void GoToResultsScreen() override;

    void SetBoost(BoostGameData::eBoost zBoost);
    void UseBoost();
    void ReachStage(StageGameData::eStage zStage);
    void Continue();
    void PayForContinue();
    void OnPurchaseComplete(bool zSuccess);
    void ResetContinueCountdown();
    void OnRewardsReceived(bool zSuccess, const std::vector<RewardItem>& zRewards) override;

    float GetDistToNextSection() const;  // metres
    float GetDistInCurrentSection() const;
    float GetSectionLength() const;
    float GetSectionProgressLeft() const;  // 0..1
    float GetResetCountdownTime() const;   // seconds

private:
    // Needs a live state in the game phase; Update checks both before the call.
    void UpdateGamePhase(float zDeltaTime);
    void EnterSplit(const KVEngine::sSectionInfo& zSection);

    bool m_justContinued = false;  // the Endless mark: set through the continue offer, cleared by a game frame
};

// Adds the events that only Endless handles. Declaring HandleEvent here hides the base's overloads
// of that name, so the using line brings them back.
class EndlessSessionEventProcessor final : public GameSessionEventProcessorBase {
public:
    // Narrows the base's return type, so the handlers reach the Endless methods without a cast.
    EndlessSessionController& Controller() override;
    using GameSessionEventProcessorBase::HandleEvent;
    void HandleEvent(GameCompleteSetupEvent& zEvent) override;
    void HandleEvent(EndlessContinueEvent& zEvent);
    void HandleEvent(EndlessUseBoostEvent& zEvent);
    void HandleEvent(EndlessReachStageEvent& zEvent);
    void HandleEvent(EndlessSkipGameOverEvent& zEvent);
};

using EndlessSessionEventBase = EventArea<SessionEventBase, EndlessSessionEventProcessor>;

struct EndlessContinueEvent final : UserInput<EndlessContinueEvent, EndlessSessionEventBase> {
    NAMED_ENUM(eContinueType, advert, gold);
    explicit EndlessContinueEvent(eContinueType zType) : ContinueType(zType) {}
    const eContinueType ContinueType;
};
// Carries no data, as UseBoost takes the boost from the state.
struct EndlessUseBoostEvent final : UserInput<EndlessUseBoostEvent, EndlessSessionEventBase> {};
// Raised by the controller itself when a fork is decided, and it comes back to ReachStage through
// the processor.
struct EndlessReachStageEvent final : UserInput<EndlessReachStageEvent, EndlessSessionEventBase> {
    explicit EndlessReachStageEvent(StageGameData::eStage zStage) : StageID(zStage) {}
    const StageGameData::eStage StageID;
};
struct EndlessSkipGameOverEvent final : UserInput<EndlessSkipGameOverEvent, EndlessSessionEventBase> {};

// Access for code that holds no session pointer. The controller outlives a race, so having one
// does not prove that a race is running; HasSession tells that.
struct EndlessSessionHelper {
    static bool HasSession();
    static EndlessSessionState* ObtainSessionState();
    static EndlessSessionController* Controller();
};

}  // namespace Tessarine::Game
