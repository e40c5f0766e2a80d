// The two stage scenes' controls: the play scene builds the simulation's stage list for the current race, starts the
// drive and, once the simulation has its session, the views and placers; the front end runs the attract drive.
#pragma once

#include <memory>
#include <vector>

#include "game/engine/scenery/collectable_placer.h"
#include "game/engine/views/car_views.h"

namespace Tessarine::Game::KVEngine {

// What the play scene reads of the current race and tells it; the race sessions supply it.
class IRaceStageSession {
public:
    NAMED_ENUM(eKind, None, Challenge, Classic, Endless, OnBoarding);
    virtual ~IRaceStageSession() = default;

    virtual eKind Kind() const = 0;
    virtual eStage StartStage() const = 0;
    virtual eStage ChallengeStage() const = 0;  // as the simulation names it
    virtual int ChallengeIndex() const = 0;
    virtual bool IsCollection() const = 0;
    virtual int CurrentStageNumber() const = 0;  // the session's stage, for the pick-ups' seed
    virtual int ChallengeDifficulty() const = 0;
    virtual VehicleTypes::eVehicleModel CarModel() const = 0;
    virtual VehicleFactory::eWheelModel WheelModel() const = 0;
    virtual VehicleFactory::ePaintJob PaintJob() const = 0;
    virtual platform::Color UnderCarLightColor() const = 0;
    virtual platform::Color SmokeColor() const = 0;
    virtual BoostGameData::eBoost SelectedBoost() const = 0;  // none outside Endless
    virtual int MaxHitPoints() const = 0;
    virtual std::array<float, 4> EffectiveUpgrades() const = 0;  // engine, tyres, weight, nitrous; 0 to 1
    virtual bool IsInGamePhase() const = 0;

    virtual void RaiseSpeed(float zSpeed) = 0;
    virtual void RaiseNearMiss() = 0;
    virtual void RaiseResetCar() = 0;
    virtual void RaiseCollect() = 0;
};

class PlayStageControl final : public platform::Component {
public:
    static constexpr float NEAR_MISS_CLOSE = 5.0f;  // metres
    static constexpr float NEAR_MISS_AWAY = 9.0f;

    static void SetSession(std::shared_ptr<IRaceStageSession> zSession) { s_session = std::move(zSession); }
    static IRaceStageSession* Session() { return s_session.get(); }

    static bool IsPlayerSkidding() { return m_isPlayerSkidding; }
    static void ResetNearMisses() { s_PlayerHadImpact = true; }
    static void SetupClasic(eStage zStartStage);
    static void SetupChallenges(eStage zStage, int zChallengeIndex);
    // The stage list of a race of that kind; returns false for a kind without one.
    static bool BuildStageList(const IRaceStageSession& zSession);

    void OnCreate() override;
    void OnFixedStep() override;
    void InitSession();
    // Counts each traffic car that came within 5 m of the player and then drew away past 9 m, once a pass; an impact
    // in the step spoils the pass of every car that was close.
    static void NearMissPass(const platform::Node& zPlayer, const std::vector<platform::Ref<TrafficEntity>>& zTraffic,
                             bool zHadImpact, IRaceStageSession* zInGameSession);

    static inline bool s_IsRealGame = true;  // false in the developer test mode

private:
    bool IsRealGame() const { return s_IsRealGame && s_session; }

    static inline bool m_isPlayerSkidding = false;
    static inline bool s_PlayerHadImpact = false;
    static inline std::shared_ptr<IRaceStageSession> s_session;

    std::shared_ptr<Engine::SceneObject> m_Session, m_MainCamera;
    platform::Ref<platform::Camera> m_UCamera;
    platform::Ref<PlayerEntity> m_Player;
    std::vector<platform::Ref<StaticObjectEntity>> m_StaticObjectLst;
    std::vector<platform::Ref<TrafficEntity>> m_TrafficLst;
    platform::Ref<SceneryPlacer> m_SceneryPlacer;
    platform::Ref<CollectablePlacer> m_CollectablePlacer;
    platform::Ref<CheckpointPlacer> m_CheckpointPlacer;
};

class FrontendStageControl final : public platform::Component {
public:
    void OnCreate() override;
    void OnFixedStep() override;

private:
    bool m_DbgFoundSession = false;
    bool m_DbgFoundMainCamera = false;
    std::shared_ptr<Engine::SceneObject> m_Session, m_MainCamera;
    platform::Ref<platform::Camera> m_UCamera;
    std::vector<platform::Ref<TrafficEntity>> m_TrafficLst;
    platform::Ref<SceneryPlacer> m_SceneryPlacer;
};

// Builds the traffic views of a controller node's children; shared by both scenes.
std::vector<platform::Ref<TrafficEntity>> BuildTrafficViews(const Engine::SceneObject& zController);
void FollowNativeCamera(platform::Node& zCameraNode, const Engine::SceneObject* zNativeCamera);

}  // namespace Tessarine::Game::KVEngine
