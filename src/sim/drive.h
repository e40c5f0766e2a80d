// One drive of the simulation: road, car, traffic, rules, boosts and cameras, stepped at a fixed 1/60 s.
#pragma once

#include <array>

#include "sim/car.h"
#include "sim/road.h"
#include "sim/scene.h"
#include "sim/traffic.h"

namespace sim {

// Switches the game sets before a drive; they last until changed.
struct Setup {
    // Indexes PLAYER_NAMES when the session nodes are built and is clamped to 0..7 there, so the
    // raw value kept here may lie outside that range.
    int model = 3;  // Lemons
    CarStats stats;
    int maxTraffic = tuning::DEFAULT_MAX_TRAFFIC;
    int trafficOverride = -1;
    bool tutorial = false, classicMap = false, inverted = false;
    int challengeType = eChallengeType_None;
};

// Switches a drive start resets.
struct Rules {
    bool allowDamage = true, allowDrifting = true, straightOnly = false, disabledControl = false;
    bool increaseMinSpeed = false;
};

// The one finger that drives.
class Finger {
public:
    // Rewinds only the count. The held finger and its two x positions stay, so a touch carries
    // over from one step's set to the next.
    void Begin() { m_count = 0; }
    void Add(const sRawTouchInput& zTouch);
    void End();
    // Assigning a fresh Finger puts the id back to -1 and both positions to zero, which ends a
    // hold at once.
    void Clear() { *this = Finger(); }
    bool Held() const { return m_active >= 0; }
    // A finger that lands at x 200 and moves to 260 reads 60; a slide to the left reads negative.
    float SlideX() const { return m_x - m_downX; }  // pixels from the touch-down point

private:
    // Entries at or past m_count are left over from earlier steps and must not be read.
    std::array<sRawTouchInput, 10> m_touches{};
    int m_count = 0;
    int m_active = -1;  // finger id, or -1
    float m_downX = 0.0f, m_x = 0.0f;
};

class Drive {
public:
    Drive();

    // Scene.
    void SetRoot(Node* zRoot) { m_root = zRoot; }
    Node* Root() const { return m_root; }
    Camera* MainCamera() const;
    void SetPixelSize(int zWidth, int zHeight);
    int PixelWidth() const { return m_pixelWidth; }
    int PixelHeight() const { return m_pixelHeight; }

    // Drive.
    void Start(int zMode);
    void FixedStep();
    void Update();
    int Mode() const { return m_mode; }

    // The C entry points write fields of these public members directly, so a change arrives
    // without any Drive method being told.
    Setup m_setup;
    Rules m_rules;
    Road m_road;
    Finger m_finger;

    // Rules and actions.
    void InitHealth(int zHealth);
    void AdjustHealth(int zDelta);
    void ResetNow(bool zRestoreHealth, bool zResetCamera);
    void ActivateBoost(int zBoost);
    void SetStraightOnly(bool zOn);

    // Readings.
    int HP() const { return m_hp; }
    int MaxHP() const { return m_maxHp; }
    int DamageLevel() const;
    bool Crashed() const { return m_crashed; }
    // The front end has no player car to measure, so it reports a constant.
    float Speed() const { return m_mode == eDriveMode_Frontend ? tuning::WALKER_SPEED : m_car.Speed(); }
    float TotalDist() const { return m_totalDist; }
    float CurrentDrift() const { return m_currentDrift; }
    float TotalDrift() const { return m_totalDrift; }
    bool Drifting() const { return m_car.Drifting() && !m_crashed; }
    bool InSlowZone() const { return m_car.InSlowZone(); }
    bool Sparking() const { return m_sparking; }
    // Each boost has its own timer, so one running out does not end the others.
    bool BoostActive() const { return m_nitroTime > 0 || m_shieldTime > 0 || m_repelTime > 0; }
    bool Accelerating() const { return m_finger.Held(); }
    bool EnteringCorner() const;
    bool ExitingCorner() const;
    bool InIntro() const { return m_mode == eDriveMode_Play && m_time < tuning::INTRO_TIME; }
    glm::vec3 LastCollision() const { return m_lastCollision; }
    // A lateral offset of exactly zero counts as the right side.
    int Side() const { return m_car.Lateral() < 0.0f ? -1 : 1; }
    // The pools hold only part of the count: a base of 12 with 5 in the pools reads 17.
    int PassedCount() const { return m_passedBase + m_pools.PassedCount(); }
    int Tracker() const;
    sSplineInfo SplineInfo() const;
    float MinSpeed() const;

    const Car& GetCar() const { return m_car; }
    const TrafficPools& Pools() const { return m_pools; }
    TrafficPools& Pools() { return m_pools; }  // tests set up encounters through it
    float Time() const { return m_time; }
    float WalkerM() const { return m_walkerM; }

private:
    void BuildSessionNodes();
    void StepPlay();
    void StepFrontend();
    void Collide();
    void Hit(int zDamage, const glm::vec3& zPoint);
    void PoseNodes();
    void PoseCamera(bool zSnap);
    int TrafficLimit() const;

    Node* m_root = nullptr;
    int m_mode = eDriveMode_Idle;
    // The camera's aspect is width over height, so the height must not be zero; the defaults give
    // 540 / 960 = 0.5625.
    int m_pixelWidth = 540, m_pixelHeight = 960;

    Car m_car;
    TrafficPools m_pools;
    float m_time = 0.0f;  // seconds of this drive
    float m_totalDist = 0.0f;
    int m_hp = tuning::DEFAULT_HEALTH, m_maxHp = tuning::DEFAULT_HEALTH;
    bool m_crashed = false;
    float m_immunity = 0.0f;
    float m_nitroTime = 0.0f, m_shieldTime = 0.0f, m_repelTime = 0.0f;
    float m_currentDrift = 0.0f, m_totalDrift = 0.0f;
    bool m_sparking = false;
    glm::vec3 m_lastCollision{0.0f};
    float m_minSpeedTime = 0.0f;  // seconds since the rising minimum began
    int m_hits = 0, m_passedBase = 0;
    int m_lastSplitDirection = 0;
    float m_walkerM = 0.0f;

    // Camera rig.
    float m_camYaw = 0.0f, m_camY = 0.0f, m_camRoll = 0.0f, m_shake = 0.0f;

    // Session nodes (held by the scene; these only point).
    Node* m_session = nullptr;
    // Sits directly under the root in play, but under the walker in the front end.
    Node* m_cameraNode = nullptr;
    Node* m_player = nullptr;
    Node* m_body = nullptr;
    // In the order FL, FR, RL, RR; PoseNodes steers the first two.
    std::array<Node*, 4> m_rims{};
    // Slot i shows entry i of the pool's cars, so the two arrays must keep the same order.
    std::array<Node*, TrafficPools::kTrafficPool> m_trafficNodes{};
    std::array<Node*, TrafficPools::kBlockerPool> m_blockerNodes{};
};

}  // namespace sim
