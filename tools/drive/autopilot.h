// A driver for the simulation that sees only what its entry points give and acts only through one finger.
#pragma once

#include <functional>

#include "sim/entry_points.h"

namespace autopilot {

// The entry points the autopilot reads.
#define KV_AUTOPILOT_ENTRY_POINTS(X)                       \
    X(INTERNAL_Game_GetSplineInfo)                         \
    X(INTERNAL_Game_GetSectionInfo)                        \
    X(INTERNAL_Game_GetCenterSplineDataAtTimeM)            \
    X(INTERNAL_Game_GetTotalDistMeters)                    \
    X(INTERNAL_Game_GetSpeed)                              \
    X(INTERNAL_Game_GetPlayerWhichSideOfRoad)              \
    X(INTERNAL_Game_IsInIntro)                             \
    X(INTERNAL_Game_HasCrashed)                            \
    X(INTERNAL_Game_UseInvertedControl)                    \
    X(INTERNAL_Engine_SceneObject_GetGlobalRootLst)        \
    X(INTERNAL_Core_ObjList_Count)                         \
    X(INTERNAL_Core_ObjList_Get)                           \
    X(INTERNAL_Engine_SceneObject_GetName)                 \
    X(INTERNAL_Engine_SceneObject_GetChildByName)          \
    X(INTERNAL_Engine_SceneObject_GetChildCount)           \
    X(INTERNAL_Engine_SceneObject_GetChildAt)              \
    X(INTERNAL_Engine_SceneObject_GetTransform)            \
    X(STATIC_Engine_Components_Transform_GetWorldPosition) \
    X(STATIC_Engine_Components_Transform_GetWorldRotation)

struct SimApi {
#define KV_AUTOPILOT_FIELD(name) decltype(&::name) name = nullptr;
    KV_AUTOPILOT_ENTRY_POINTS(KV_AUTOPILOT_FIELD)
#undef KV_AUTOPILOT_FIELD

    // Fills every entry point from a lookup by name (dlsym on the loaded library); false when one is missing.
    bool Bind(const std::function<void*(const char*)>& zLookup);
};

enum class Mode { Off, Drive, Crash };

// The one finger for a step: held or not, where, in pixels with the origin at the bottom left.
struct Finger {
    bool held = false;
    float x = 0.0f, y = 0.0f;
};

class Autopilot {
public:
    explicit Autopilot(const SimApi& zApi) : m_api(zApi) {}

    // Turning it on after a spell off starts afresh: the finger it held before was let go meanwhile, and what it
    // tracked belongs to a drive that may be over.
    void SetMode(Mode zMode);
    Mode GetMode() const { return m_mode; }
    // The branch to take at forks: -1 left, 1 right, 0 alternating from left.
    void SetForkChoice(int zChoice) { m_forkChoice = zChoice; }

    // Call once per physics step, before the simulation steps; hand the finger to the simulation as a touch.
    Finger Step(int zScreenWidth, int zScreenHeight);

    int ForksTaken() const { return m_forksTaken; }
    // The stage of the road under the car (an eStage), or eStage__NotSet while no race is on the road.
    int PlayerStage();
    // Traffic cars on the road ahead of the car, within sight.
    int CarsAhead();
    // The sharpest bend (1/m) on the next stretch of road, 0 while no race is on the road.
    float SharpestBendAhead();
    // How far the car has driven (m) and how fast it goes (m/s).
    float Metres() const { return m_api.INTERNAL_Game_GetTotalDistMeters(); }
    float Speed() const { return m_api.INTERNAL_Game_GetSpeed(); }

private:
    struct Obstacle {
        float ahead, x, halfWidth;  // metres along and across the road from the car
        float xLater;               // where it will be across the road when the car comes by
        float closing;              // m/s at which the car comes up on it
    };
    static constexpr int kMaxTracked = 64;
    bool FindCar();
    // Forgets the finger and everything tracked from earlier steps.
    void ForgetDrive();
    // Forgets what was tracked of the road and the traffic, keeping the finger.
    void ForgetRoad();
    int CollectObstacles(Obstacle* oObstacles, int zMax, float zCarM);
    float ChooseLane(const Obstacle* zObstacles, int zCount, float zCarX, float zSpeed);

    SimApi m_api;
    Mode m_mode = Mode::Off;
    int m_forkChoice = 0;
    int m_forksTaken = 0;
    int m_lastSplitSection = -1;
    int m_wantSide = -1;
    float m_targetX = 2.25f;
    bool m_held = false;
    bool m_hasLast = false;
    sVector3 m_lastPos{};
    bool m_hasYaw = false;
    float m_lastYaw = 0.0f;
    float m_lastX[kMaxTracked] = {};      // across the road, per watched node, a step ago
    float m_lastAhead[kMaxTracked] = {};  // along the road from the car, a step ago
    float m_lastM = 0.0f;                 // distance driven a step ago; a drop means a new drive
    bool m_danger = false;                // every lane is close to blocked
    float m_downX = 0.0f;
    KvObj m_player = nullptr, m_traffic = nullptr, m_blockers = nullptr;
};

}  // namespace autopilot
