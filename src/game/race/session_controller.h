// The rules every race kind shares: the controller that alone writes a session, and the processor that turns each
// session event into one of its operations. The kinds override the virtual operations.
#pragma once

#include <functional>
#include <vector>

#include "game/data/records/refresh_records.h"
#include "game/race/session_events.h"

namespace Tessarine {
struct RewardRaceRequestJsonData;
}  // namespace Tessarine

namespace Tessarine::Game {

class GameSessionControllerBase {
public:
    using eGamePhase = GameSessionStateBase::eGamePhase;
    using eHowEnded = GameSessionStateBase::eHowEnded;

    static constexpr double CLEAN_RUN_START_DELAY = 10.0;       // seconds after the last impact
    static constexpr double NEAR_MISS_CHAIN_DELAY_MS = 2000.0;  // wall-clock milliseconds
    static constexpr float MIN_FRAME_TIME = 1.0f / 60.0f;       // seconds; the game-over clocks never stand still
    // A quit or a declined continue leaves the game-over phase after the on-screen delay alone.
    static constexpr float GAMEOVER_SKIP_TIMER = GameSessionStateBase::GAMEOVER_END_DELAY;
    static constexpr float GAMEOVER_LEAVE_TIME =
        GameSessionStateBase::GAMEOVER_END_DELAY + GameSessionStateBase::GAMEOVER_ONSCREEN_DELAY;
    // Weights of the race check value; the reward service reads the same terms.
    static constexpr double SECURITY_DIST_WEIGHT = 7.0;
    static constexpr double SECURITY_DRIFT_WEIGHT = 3.0;
    static constexpr double SECURITY_TIME_WEIGHT = 0.011;   // per millisecond
    static constexpr double SECURITY_CLEAN_WEIGHT = 0.005;  // per millisecond
    static constexpr double SECURITY_NEAR_MISS_WEIGHT = 13.0;

    virtual ~GameSessionControllerBase() = default;

    virtual eSession Kind() const = 0;
    // The current session when it is of this kind; null otherwise. Look it up each time: an event may end it.
    GameSessionStateBase* State() const;
    IWritableGameSessionStateBase* WritableState() const;

    virtual void BeginSession();
    virtual void SetStage(StageGameData::eStage zStage);
    virtual void SetVehicle(VehicleTypes::eVehicle zVehicle);
    virtual void Update(float zDeltaTime, float zDeltaDist, float zDeltaDrift);
    virtual float GetScoreMultiplierForSpeed() const { return 0.0f; }
    virtual void ChangePhase(eGamePhase zPhase);
    virtual void RegisterNearMiss();
    virtual void RegisterHealthChangeEvent(int zDeltaHealth);
    virtual void RegisterImpact(eImpactType zType);
    virtual void OnCrash();
    virtual void OnGameOver() = 0;
    virtual void TogglePause();
    virtual void RequestRewards() = 0;
    virtual int GetHighscore() const = 0;
    virtual void SendGameOverMessage() {}
    virtual void EndSession();
    virtual void SkipGameOver() {}
    virtual void GoToResultsScreen() = 0;

    void CheckForPause();
    // The race's one ending; a second GameEndEvent, or one after the results began, is refused.
    void SetGameOver();
    void GenerateScore();
    void OpenCrate(CratesGameData::eCrate zCrate);
    void ShowMessage(std::string zText, GameMessageTypes::eMessageType zType);
    void HideMessage();
    void UpdateSpeed(float zSpeed);
    // The check value sent with the reward request.
    int RaceCheckValue() const;
    // The reward request's readings of the race zState, alike for every kind; the kind adds its own fields.
    RewardRaceRequestJsonData RewardRequest(const GameSessionStateBase& zState, GameDataTypes::eRaceType zType,
                                            int zScore) const;
    // Sends it. Only this session may take the rewards: a reply that outlives it, or lands in a later race, only ends
    // the wait for the network.
    void SendRewardRequest(RewardRaceRequestJsonData zData);
    // The kinds that ask for rewards take the reply here.
    virtual void OnRewardsReceived(bool /*zSuccess*/, const std::vector<RewardItem>& /*zRewards*/) {}
    // The race stands still only in the intro and game phases; anywhere else a pause would freeze a screen
    // that has no pause menu, so it is taken back.
    void ClearPauseOutsidePlay();

    // The crate-opening popup shows the end-of-race crate; its screen fills this in.
    static inline std::function<void(CratesGameData::eCrate)> s_showOpenCratePopup;

protected:
    static bool IsOffline();
    void HealthCheck(bool zEvenFromZero);

    bool m_justContinued = false;  // the base's mark: set by continue_game to game, cleared by the pause check
};

// What the race feeds of every kind share: the pause a driven race takes on coming back from the background, and the
// developer actions, whose impacts leave the simulated hit points alone.
struct RaceFeedActions {
    // Pauses the music and the engine sound, then the race, as the pause button does.
    static void PauseOnResume();
    static void SmallImpact();
    static void TakeDamage();
    static void Crash();
    static void NearMiss();
};

class GameSessionEventProcessorBase : public EventProcessorNode {
public:
    virtual GameSessionControllerBase& Controller() = 0;

    virtual void HandleEvent(GameCompleteSetupEvent& zEvent);
    virtual void HandleEvent(GameUpdateEvent& zEvent);
    virtual void HandleEvent(GameRegisterImpactEvent& zEvent);
    virtual void HandleEvent(GameHealthChangeEvent& zEvent);
    virtual void HandleEvent(GameRegisterNearMissEvent& zEvent);
    virtual void HandleEvent(GameResetCarEvent& zEvent);
    virtual void HandleEvent(GameEndEvent& zEvent);
    virtual void HandleEvent(GameContinueToResultsEvent& zEvent);
    virtual void HandleEvent(GameOpenCrateEvent& zEvent);
    virtual void GoToResultScreen() { Controller().GoToResultsScreen(); }
    virtual void HandleEvent(GameTogglePauseEvent& zEvent);
    virtual void HandleEvent(GameMessageEvent& zEvent);
    virtual void HandleEvent(GameUpdateSpeedEvent& zEvent);
};

}  // namespace Tessarine::Game
