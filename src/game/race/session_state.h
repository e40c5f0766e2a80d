// What a race session knows while it runs: phase, clocks, distances, hit points, scores and rewards, with the car
// snapshot taken at setup. Screens read it; only the session controllers write it, through the writable face.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/data/records/catalogue_rules.h"
#include "game/engine/vehicle/vehicle_factory.h"
#include "game/services/ui_atlas.h"
#include "game/shell/overlays/race_link.h"
#include "platform/core/clock.h"

namespace Tessarine::Game {

// The raced car as it was when the setup completed; a garage change mid-race does not reach it.
class VehicleSessionState {
public:
    explicit VehicleSessionState(VehicleTypes::eVehicle zVehicleID);

    VehicleTypes::eVehicle VehicleID() const { return m_vehicleID; }
    int VehicleStarLevel() const { return m_starLevel; }
    int VehicleMaxHPInMode() const { return m_maxHP; }
    int VehicleHP() const { return m_hp; }
    int RimID() const { return m_rimID; }
    int DecalID() const { return m_decalID; }
    int LightID() const { return m_lightID; }
    int SmokeID() const { return m_smokeID; }

    VehicleTypes::eVehicleModel CarModel() const { return m_model; }
    KVEngine::VehicleFactory::eWheelModel WheelModel() const;
    KVEngine::VehicleFactory::ePaintJob Painjob() const;
    platform::Color LightingColor() const;
    platform::Color SmokeColor() const;
    // Engine, tyres, weight, nitrous, 0..1, from the player's car at the time of the snapshot.
    const std::array<float, 4>& EffectiveUpgrades() const { return m_effectiveUpgrades; }

    struct IWritableVehicleSessionState {
        VehicleSessionState& m_self;
        void SetVehicleMaxHPInMode(int zHP) { m_self.m_maxHP = zHP; }
        void SetVehicleHP(int zHP) { m_self.m_hp = zHP; }
    };
    IWritableVehicleSessionState Edit() { return {*this}; }

private:
    VehicleTypes::eVehicle m_vehicleID;
    VehicleTypes::eVehicleModel m_model = VehicleTypes::eVehicleModel::None;
    int m_starLevel = 1;
    int m_maxHP = 0;
    int m_hp = 0;
    int m_rimID = 0;
    int m_decalID = 0;
    int m_lightID = 0;
    int m_smokeID = 0;
    std::array<int, 4> m_upgradeLevels{1, 1, 1, 1};  // engine, tyres, weight, nitrous; kept, nothing reads them
    std::array<float, 4> m_effectiveUpgrades{0.5f, 0.5f, 0.5f, 0.5f};
};

struct GameMessageTypes {
    NAMED_ENUM(eMessageType, none, simple, pulse, delayPulse);
};

// A results-screen row of the final score.
struct ScoreEntryState {
    int Index = 0;
    std::string Name;
    int Score = 0;
    bool UseTimeFormat = false;
};

// A reward tile of the results screens, built when the reward reply arrives.
struct RewardItemState {
    RewardItemState() = default;
    // Takes the icon, and for crates the bar's starting shards, from the current session and the inventory.
    RewardItemState(int zIndex, RewardsGameData::eRewards zReward, int zQuantity);

    int Index = 0;  // place in the reply
    RewardsGameData::eRewards Type = RewardsGameData::eRewards::none;
    int Quantity = 0;
    Atlas::UISpriteDetails Icon;
    int BaseValue = 0;  // crate shards before the grant; five make a crate
};

// How a race ended; outside the session so that the game data can declare it for the game-over message.
NAMED_ENUM(eHowRaceEnded, none = -1, stillGoing, quit, crashed, completed, outOfTime, outOfTimeCompleted);

// The fields of every session; the controllers hold this face, everyone else the read face of the state.
struct IWritableGameSessionStateBase {
    using eGamePhase = RaceLink::eGamePhase;
    using eHowEnded = eHowRaceEnded;
    NAMED_ENUM(eImpactType, harmless, minor_damage, major_damage);

    bool m_hasCrashed = false;
    float m_vehicleHealth = 1.0f;
    int m_vehicleMaxHPInMode = 0;
    int m_vehicleHP = 0;
    StageGameData::eStage m_startingStage = StageGameData::eStage::none;
    StageGameData::eStage m_currentStage = StageGameData::eStage::none;
    bool m_paused = false;
    eGamePhase m_gamePhase = eGamePhase::setup;
    CratesGameData::eCrate m_nextCrateType = CratesGameData::eCrate::regular;
    int m_startCrateShards = 0;
    int m_currentCrateShards = 0;
    double m_gameTime = 0.0;         // seconds
    double m_travelDistance = 0.0;   // metres
    double m_driftDistance = 0.0;    // metres
    double m_cleanRunTime = 0.0;     // seconds
    double m_lastImpactTimer = 0.0;  // seconds
    int m_damageTaken = 0;
    float m_vehicleSpeed = 0.0f;  // the simulation's unit
    float m_speedBonus = 0.0f;    // points
    int m_nearMisses = 0;
    platform::DateTime m_lastNearMissTime = platform::DateTime::min();
    int m_nearMissesChainCount = 0;
    double m_securityCode = 0.0;
    eHowEnded m_howEnded = eHowEnded::stillGoing;
    std::shared_ptr<VehicleSessionState> m_vehicleState;
    std::vector<ScoreEntryState> m_scores;
    bool m_areRewardsReceived = false;
    std::vector<RewardItemState> m_rewards;
    bool m_hasFreeCrate = false;
    bool m_openedCrate = false;
    int m_highscoreBefore = 0;
    float m_gameOverTimer = 0.0f;  // seconds in the game-over phase
    bool m_hasGameMessage = false;
    GameMessageTypes::eMessageType m_gameMessageType = GameMessageTypes::eMessageType::none;
    std::string m_gameMessage;
    bool m_showGoal = false;
    bool m_isDebug = false;

protected:
    ~IWritableGameSessionStateBase() = default;
};

class GameSessionStateBase : private IWritableGameSessionStateBase {
public:
    using eSession = RaceLink::eSession;
    using eGamePhase = RaceLink::eGamePhase;
    using eHowEnded = IWritableGameSessionStateBase::eHowEnded;
    using eImpactType = IWritableGameSessionStateBase::eImpactType;

    static constexpr float GAMEOVER_END_DELAY = 2.5f;  // seconds
    static constexpr float GAMEOVER_CRASH_DELAY = 2.5f;
    static constexpr float GAMEOVER_ONSCREEN_DELAY = 1.0f;
    static constexpr float SCORE_ANIMATION_DURATION = 1.0f;
    static constexpr float REWARD_ANIMATION_DURATION = 1.0f;
    static constexpr double METRES_TO_FEET = 3.28;

    virtual ~GameSessionStateBase() = default;
    virtual eSession SessionType() const = 0;
    virtual GameDataTypes::eRaceType RaceType() const = 0;

    IWritableGameSessionStateBase& Writable() { return *this; }

    bool HasCrashed() const { return m_hasCrashed; }
    float VehicleHealth() const { return m_vehicleHealth; }
    int VehicleMaxHPInMode() const { return m_vehicleMaxHPInMode; }
    int VehicleHP() const { return m_vehicleHP; }
    StageGameData::eStage StartingStage() const { return m_startingStage; }
    StageGameData::eStage CurrentStage() const { return m_currentStage; }
    bool Paused() const { return m_paused; }
    eGamePhase GamePhase() const { return m_gamePhase; }
    CratesGameData::eCrate NextCrateType() const { return m_nextCrateType; }
    int StartCrateShards() const { return m_startCrateShards; }
    int CurrentCrateShards() const { return m_currentCrateShards; }
    double GameTime() const { return m_gameTime; }
    double TravelDistance() const { return m_travelDistance; }
    double DriftDistance() const { return m_driftDistance; }
    double CleanRunTime() const { return m_cleanRunTime; }
    double LastImpactTimer() const { return m_lastImpactTimer; }
    int DamageTaken() const { return m_damageTaken; }
    float VehicleSpeed() const { return m_vehicleSpeed; }
    float SpeedBonus() const { return m_speedBonus; }
    int NearMisses() const { return m_nearMisses; }
    platform::DateTime LastNearMissTime() const { return m_lastNearMissTime; }
    int NearMissesChainCount() const { return m_nearMissesChainCount; }
    double SecurityCode() const { return m_securityCode; }
    eHowEnded HowEnded() const { return m_howEnded; }
    const VehicleSessionState* VehicleState() const { return m_vehicleState.get(); }
    const std::vector<ScoreEntryState>& Scores() const { return m_scores; }
    bool AreRewardsReceived() const { return m_areRewardsReceived; }
    const std::vector<RewardItemState>& Rewards() const { return m_rewards; }
    bool HasFreeCrate() const { return m_hasFreeCrate; }
    bool OpenedCrate() const { return m_openedCrate; }
    int HighscoreBefore() const { return m_highscoreBefore; }
    float GameOverTimer() const { return m_gameOverTimer; }
    bool HasGameMessage() const { return m_hasGameMessage; }
    GameMessageTypes::eMessageType GameMessageType() const { return m_gameMessageType; }
    const std::string& GameMessage() const { return m_gameMessage; }
    bool ShowGoal() const { return m_showGoal; }
    bool IsDebug() const { return m_isDebug; }

    int GameTimeMilliseconds() const { return static_cast<int>(m_gameTime * 1000.0); }
    int TravelDistanceFeet() const { return static_cast<int>(m_travelDistance * METRES_TO_FEET); }
    int DriftDistanceFeet() const { return static_cast<int>(m_driftDistance * METRES_TO_FEET); }
    int CleanRunTimeMilliseconds() const { return static_cast<int>(m_cleanRunTime * 1000.0); }
    int SecurityCodeInt() const { return static_cast<int>(m_securityCode); }
};

}  // namespace Tessarine::Game
