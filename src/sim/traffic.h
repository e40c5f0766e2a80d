// Traffic cars that keep and change lanes, and the static blockers: fixed pools, parked out of sight when unused.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "sim/road.h"

namespace sim {

struct TrafficCar {
    bool active = false;
    bool closedBranch = false;  // left on the branch the car did not take
    bool passed = false;        // the player has gone by
    int model = 0;              // 0..9, the pool slot's template
    float m = 0.0f;             // road distance
    float offset = 0.0f;        // metres from its branch's centre
    int lane = 0;
    float speed = 0.0f, cruise = 0.0f;
    float laneTimer = 0.0f;
    float lateralSpeed = 0.0f;  // m/s, positive to the right
    float repelled = 0.0f;      // metres pushed aside by the repellent
};

struct Blocker {
    bool active = false;
    int kind = 0;  // 0 Barrier, 1 Cones, 2 Roadworks
    float m = 0.0f;
    float x = 0.0f;
    float halfWidth = 2.0f;
};

// What the pools need to know of the drive each step.
struct TrafficContext {
    float playerM = 0.0f, playerX = 0.0f, playerSpeed = 0.0f;
    int limit = 0;                    // traffic cars wanted
    bool blockers = false;            // blockers are placed
    bool classic = false;             // denser blockers
    bool repel = false;               // traffic moves aside
    float spawnFrom = 0.0f;           // nothing spawns before this road distance
    bool overtakeFromBehind = false;  // some traffic starts behind and passes (the attract drive)
};

class TrafficPools {
public:
    static constexpr int kTrafficPool = tuning::TRAFFIC_POOL;
    static constexpr int kBlockerPool = tuning::BLOCKER_POOL;

    void Reset(uint64_t zSeed);
    void Step(const Road& zRoad, const TrafficContext& zContext);
    void OnForkDecided(const Road& zRoad, int zSide);
    void ClearAround(float zFromM, float zToM);  // parks whatever stands there
    void Park(int zIndex) { m_cars[zIndex].active = false; }
    void ParkBlocker(int zIndex) { m_blockers[zIndex].active = false; }

    // Lateral position in the road's stored frame.
    float LateralOf(const Road& zRoad, const TrafficCar& zCar) const;
    void PoseOf(const Road& zRoad, const TrafficCar& zCar, glm::vec3& oPosition, glm::quat& oRotation) const;

    std::array<TrafficCar, kTrafficPool>& Cars() { return m_cars; }
    const std::array<TrafficCar, kTrafficPool>& Cars() const { return m_cars; }
    const std::array<Blocker, kBlockerPool>& Blockers() const { return m_blockers; }
    std::array<Blocker, kBlockerPool>& Blockers() { return m_blockers; }
    int ActiveCount() const;
    int PassedCount() const { return m_passedCount; }  // only rises within a drive

private:
    bool LaneFree(const Road& zRoad, int zLane, float zM, float zReach, int zIgnore) const;
    bool WouldClose(int zLane, float zM, int zIgnore) const;
    bool BlockerAhead(int zLane, float zM, float zReach) const;
    void Spawn(const Road& zRoad, const TrafficContext& zContext);
    void PlaceBlocker(const Road& zRoad, const TrafficContext& zContext);

    std::array<TrafficCar, kTrafficPool> m_cars;
    std::array<Blocker, kBlockerPool> m_blockers;
    Rng m_rng;
    float m_spawnTimer = 0.0f;
    float m_nextBlockerM = 0.0f;
    int m_passedCount = 0;
};

int LaneOf(float zOffset);  // nearest lane index

}  // namespace sim
