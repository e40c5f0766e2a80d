/*
 * Runs the traffic and the static blockers of a drive in two fixed pools, whose slots are reused
 * through an active flag. Step does the work of one tick: it places blockers ahead, parks those
 * left behind, may spawn a car, then updates the cars one after another, so a later slot sees the
 * new positions of earlier ones. Cars hold a road distance and an offset from their branch's
 * centre, which LateralOf and PoseOf turn into places on the road. Reset comes first, as it gives
 * the slots their models, kinds and widths.
 */
#include "sim/traffic.h"

#include <algorithm>
#include <cmath>

namespace sim {

using namespace tuning;

namespace {
constexpr float SPAWN_INTERVAL = 0.35f;       // seconds between spawn attempts
constexpr float FOLLOW_GAP = 28.0f;           // metres: traffic slows behind a slower car
constexpr float LANE_CHANGE_SHIELD = 220.0f;  // metres ahead of the player where traffic keeps its lane
constexpr float SPAWN_SPACING = 55.0f;        // metres from any other car: traffic comes in a readable file
constexpr float BLOCKER_AVOID = 140.0f;       // metres: traffic leaves a lane with a blocker this close ahead
constexpr float BLOCKER_HALF_WIDTHS[3] = {2.1f, 1.9f, 4.3f};

bool InFork(const Road& zRoad, float zM) {
    RoadFrame frame = zRoad.FrameAt(zM);
    return frame.fork != Fork::None || zRoad.Section(frame.section).Stage == eStage_Split;
}
}  // namespace

// A tie goes to the lower index, as the comparison is strict: offset 0 lies 2.25 m from both lanes
// 1 and 2 and gives 1.
int LaneOf(float zOffset) {
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (std::abs(LANES[i] - zOffset) < std::abs(LANES[best] - zOffset)) best = i;
    return best;
}

void TrafficPools::Reset(uint64_t zSeed) {
    m_rng.Seed(zSeed);
    for (int i = 0; i < kTrafficPool; ++i) {
        m_cars[i] = TrafficCar();
        // Model and kind belong to the slot until the next Reset: Spawn carries the model over,
        // and PlaceBlocker looks for a slot that already has the kind it drew.
        m_cars[i].model = i % 10;
    }
    for (int i = 0; i < kBlockerPool; ++i) {
        m_blockers[i] = Blocker();
        m_blockers[i].kind = i % 3;
        m_blockers[i].halfWidth = BLOCKER_HALF_WIDTHS[i % 3];
    }
    m_spawnTimer = 0.0f;
    m_nextBlockerM = 0.0f;
    m_passedCount = 0;
}

int TrafficPools::ActiveCount() const {
    int count = 0;
    for (const TrafficCar& car : m_cars) count += car.active;
    return count;
}

// While the fork is open, the sign of the offset tells the branch; the repelled part is left out
// of that test, so a push can't move a car to the other branch. Once the fork is decided, cars on
// the taken branch need no shift and those on the closed one are moved by branchB.
float TrafficPools::LateralOf(const Road& zRoad, const TrafficCar& zCar) const {
    RoadFrame frame = zRoad.FrameAt(zCar.m);
    float x = zCar.offset + zCar.repelled;
    if (frame.fork == Fork::Open) return x + (zCar.offset < 0.0f ? frame.branchA : frame.branchB);
    if (frame.fork == Fork::Decided && zCar.closedBranch) return x + frame.branchB;
    return x;
}

void TrafficPools::PoseOf(const Road& zRoad, const TrafficCar& zCar, glm::vec3& oPosition, glm::quat& oRotation) const {
    RoadFrame frame = zRoad.FrameAt(zCar.m);
    oPosition = frame.pos + frame.right * LateralOf(zRoad, zCar);
    float heading = std::atan2(frame.tangent.x, frame.tangent.z);
    // At 20 m/s, a lane change of 1.6 m/s turns the nose by atan(0.08), about 4.6 degrees. At 1
    // m/s or less the same sum could swing a nearly standing car sideways.
    float yaw = zCar.speed > 1.0f ? std::atan2(zCar.lateralSpeed, zCar.speed) : 0.0f;  // a lane change shows
    // Pitch is applied first, then heading. The minus lifts the nose on a climb, since a positive
    // turn about x tips +z down, and the clamp keeps rounding from handing asin a value past 1,
    // which would give NaN.
    oRotation = glm::angleAxis(heading + yaw, glm::vec3(0.0f, 1.0f, 0.0f)) *
                glm::angleAxis(-std::asin(std::clamp(frame.tangent.y, -1.0f, 1.0f)), glm::vec3(1.0f, 0.0f, 0.0f));
}

bool TrafficPools::LaneFree(const Road&, int zLane, float zM, float zReach, int zIgnore) const {
    for (int i = 0; i < kTrafficPool; ++i) {
        const TrafficCar& car = m_cars[i];
        if (!car.active || i == zIgnore || car.closedBranch) continue;
        // A car in the middle of a change holds both lanes, the one it heads for and the one it is
        // nearest to.
        bool sameLane = car.lane == zLane || LaneOf(car.offset) == zLane;
        if (sameLane && std::abs(car.m - zM) < zReach) return false;
    }
    return true;
}

// The 10 m behind zM keep a blocker in the test while the car is still beside it. Roadworks at x
// -4.5 reach 4.3 + 1.15 = 5.45 m, so they block lanes 0 and 1, each 2.25 m away, but not lane 2 at
// 6.75 m.
bool TrafficPools::BlockerAhead(int zLane, float zM, float zReach) const {
    for (const Blocker& blocker : m_blockers) {
        if (!blocker.active || blocker.m < zM - 10.0f || blocker.m > zM + zReach) continue;
        if (std::abs(LANES[zLane] - blocker.x) < blocker.halfWidth + TRAFFIC_HALF_WIDTH) return true;
    }
    return false;
}

// Would a car in zLane at zM leave no lane open within a car's length or two?
bool TrafficPools::WouldClose(int zLane, float zM, int zIgnore) const {
    bool taken[4] = {false, false, false, false};
    taken[zLane] = true;
    for (int i = 0; i < kTrafficPool; ++i) {
        const TrafficCar& car = m_cars[i];
        if (!car.active || i == zIgnore || car.closedBranch || std::abs(car.m - zM) > 30.0f) continue;
        taken[car.lane] = true;
        taken[LaneOf(car.offset)] = true;
    }
    for (const Blocker& blocker : m_blockers) {
        if (!blocker.active || std::abs(blocker.m - zM) > 40.0f) continue;
        for (int lane = 0; lane < 4; ++lane)
            if (std::abs(LANES[lane] - blocker.x) < blocker.halfWidth + 1.0f) taken[lane] = true;
    }
    // With a car in lane 0, a newcomer in lane 1 leaves two lanes and may come; with lanes 0 and 1
    // taken, one in lane 2 leaves a single lane and is refused.
    int free = 0;
    for (bool lane : taken) free += !lane;
    return free < 2;  // one lane always open, and room to choose
}

void TrafficPools::Spawn(const Road& zRoad, const TrafficContext& zContext) {
    int slot = -1;
    for (int i = 0; i < kTrafficPool; ++i)
        if (!m_cars[i].active) {
            slot = i;
            break;
        }
    if (slot < 0) return;
    // Behind a slow camera, quick cars come from out of view and overtake it.
    bool behind = zContext.overtakeFromBehind && m_rng.Chance(0.5f);
    // The 40 to 60 m behind stay inside DESPAWN_BEHIND, 70 m; further back, the car loop of the
    // same Step would park the car again.
    float m = zContext.playerM + (behind ? -m_rng.Range(40.0f, 60.0f) : m_rng.Range(SPAWN_NEAR, SPAWN_FAR));
    int lane = m_rng.Range(0, 4);
    if (m < zContext.spawnFrom || m > zRoad.HeadM() - 20.0f || InFork(zRoad, m) || InFork(zRoad, m + 120.0f)) return;
    for (const TrafficCar& other : m_cars)
        if (other.active && !other.closedBranch && std::abs(other.m - m) < SPAWN_SPACING) return;
    if (!LaneFree(zRoad, lane, m, LANE_CLEAR * 2.0f, -1) || WouldClose(lane, m, -1) || BlockerAhead(lane, m, 400.0f))
        return;
    TrafficCar& car = m_cars[slot];
    int model = car.model;
    car = TrafficCar();
    car.model = model;
    car.active = true;
    car.m = m;
    car.lane = lane;
    car.offset = LANES[lane];
    car.cruise = car.speed = m_rng.Range(TRAFFIC_MIN_SPEED, TRAFFIC_MAX_SPEED) - (model >= 5 ? 4.0f : 0.0f);
    if (behind) car.cruise = car.speed = zContext.playerSpeed + m_rng.Range(6.0f, 12.0f);
    car.laneTimer = m_rng.Range(LANE_KEEP_MIN, LANE_KEEP_MAX);
}

void TrafficPools::PlaceBlocker(const Road& zRoad, const TrafficContext& zContext) {
    // The mark moves on before any check, so a refused site is skipped and the loop in Step comes
    // to its end.
    float m = m_nextBlockerM;
    m_nextBlockerM += zContext.classic ? m_rng.Range(CLASSIC_BLOCKER_GAP_MIN, CLASSIC_BLOCKER_GAP_MAX)
                                       : m_rng.Range(BLOCKER_GAP_MIN, BLOCKER_GAP_MAX);
    if (m < zContext.spawnFrom || InFork(zRoad, m - 60.0f) || InFork(zRoad, m + 60.0f)) return;
    int slot = -1;
    // Each free slot gets a fresh draw, and the scan stops at the first slot whose own kind
    // matches it. If none does, the first free slot is used with the kind it has.
    for (int i = 0; i < kBlockerPool; ++i)
        if (!m_blockers[i].active) {
            int kind = m_rng.Range(0, zContext.classic ? 3 : 2);
            if (m_blockers[i].kind == kind || slot < 0) slot = i;
            if (m_blockers[i].kind == kind) break;
        }
    if (slot < 0) return;
    Blocker& blocker = m_blockers[slot];
    // A wide blocker spans two lanes at a side; others sit in one lane. The far side always stays open.
    int lane = m_rng.Range(0, 4);
    float x = blocker.kind == 2 ? (lane < 2 ? -4.5f : 4.5f) : LANES[lane];
    for (const TrafficCar& car : m_cars) {
        if (!car.active || car.closedBranch || car.m < m - 320.0f || car.m > m + 20.0f) continue;
        if (std::abs(car.offset - x) < blocker.halfWidth + TRAFFIC_HALF_WIDTH + 0.5f) return;
    }
    blocker.active = true;
    blocker.m = m;
    blocker.x = x;
}

// Call it once the road reports the fork as decided, since cars on road in another state are
// skipped. zSide is -1 or 1, and the sign test is the one in LateralOf, so a marked car stays on
// the branch it was already following.
void TrafficPools::OnForkDecided(const Road& zRoad, int zSide) {
    for (TrafficCar& car : m_cars) {
        if (!car.active) continue;
        if (zRoad.FrameAt(car.m).fork != Fork::Decided) continue;
        if ((car.offset < 0.0f ? -1 : 1) != zSide) car.closedBranch = true;
    }
}

void TrafficPools::ClearAround(float zFromM, float zToM) {
    for (TrafficCar& car : m_cars)
        if (car.active && car.m > zFromM && car.m < zToM) car.active = false;
    for (Blocker& blocker : m_blockers)
        if (blocker.active && blocker.m > zFromM && blocker.m < zToM) blocker.active = false;
}

void TrafficPools::Step(const Road& zRoad, const TrafficContext& zContext) {
    const float dt = STEP;
    if (zContext.blockers) {
        // After Reset, or a spell with blockers off, the mark lies too near or behind. With the
        // player at 1000 m and the mark at 900 m it jumps to 1460 m, so no blocker appears close
        // ahead.
        if (m_nextBlockerM < zContext.playerM + SPAWN_NEAR) m_nextBlockerM = zContext.playerM + SPAWN_FAR;
        while (m_nextBlockerM < zContext.playerM + SPAWN_FAR && m_nextBlockerM < zRoad.HeadM() - 20.0f)
            PlaceBlocker(zRoad, zContext);
    }
    for (Blocker& blocker : m_blockers)
        if (blocker.active && blocker.m < zContext.playerM - DESPAWN_BEHIND) blocker.active = false;

    int active = ActiveCount();
    m_spawnTimer -= dt;
    if (m_spawnTimer <= 0.0f) {
        m_spawnTimer = SPAWN_INTERVAL;
        if (active < zContext.limit) Spawn(zRoad, zContext);
    }
    float headLimit = zRoad.HeadM() - 5.0f;
    for (int i = 0; i < kTrafficPool; ++i) {
        TrafficCar& car = m_cars[i];
        if (!car.active) continue;
        // Surplus cars are parked only when more than 420 m ahead. Each one parked lowers the
        // count, so a limit cut from 10 to 8 takes away two at most.
        bool tooMany = active > zContext.limit && car.m > zContext.playerM + DRAW_DISTANCE * 0.7f;
        const sSectionInfo section = zRoad.Section(zRoad.SectionAt(car.m));
        bool branchEnds = car.closedBranch && car.m > section.EndM - 120.0f;
        if (car.m < zContext.playerM - DESPAWN_BEHIND || car.m > zContext.playerM + SPAWN_FAR + 200.0f || tooMany ||
            branchEnds) {
            car.active = false;
            --active;
            continue;
        }

        // Keep a gap to a slower car ahead in the lane.
        float want = car.cruise;
        for (int j = 0; j < kTrafficPool; ++j) {
            const TrafficCar& other = m_cars[j];
            if (j == i || !other.active || other.closedBranch != car.closedBranch) continue;
            float gap = other.m - car.m;
            // Behind a car at 20 m/s the wish is 20 at a gap of 20 m, and 16 below 14 m, so that
            // the gap opens again. The 3.2 m is less than the 4.5 m between lanes, so cars settled
            // in the next lane don't count.
            if (gap > 0.0f && gap < FOLLOW_GAP && std::abs(other.offset - car.offset) < 3.2f)
                want = std::min(want, other.speed * (gap < FOLLOW_GAP * 0.5f ? 0.8f : 1.0f));
        }
        car.speed += std::clamp(want - car.speed, -6.0f * dt, 3.0f * dt);
        car.m = std::min(car.m + car.speed * dt, headLimit);

        // Lane changes: planned now and then, urgent before a blocker; never into a busy lane or closing the road.
        car.laneTimer -= dt;
        bool urgent = BlockerAhead(car.lane, car.m, BLOCKER_AVOID);
        bool settled = std::abs(car.offset - LANES[car.lane]) < 0.05f;
        // Never across the bows of a car that is closing in: changes happen where they can be read.
        bool nearPlayer = car.m - zContext.playerM > -20.0f && car.m - zContext.playerM < LANE_CHANGE_SHIELD;
        if (settled && !nearPlayer && !car.closedBranch && (car.laneTimer <= 0.0f || urgent) &&
            !InFork(zRoad, car.m + 60.0f)) {
            // Redrawn even if both sides are then refused. An urgent car doesn't wait for the
            // timer and can try again at the next step.
            car.laneTimer = m_rng.Range(LANE_KEEP_MIN, LANE_KEEP_MAX);
            int step = car.lane == 0 ? 1 : car.lane == 3 ? -1 : (m_rng.Chance(0.5f) ? 1 : -1);
            for (int attempt = 0; attempt < 2; ++attempt, step = -step) {
                int target = car.lane + step;
                if (target < 0 || target > 3) continue;
                if (!LaneFree(zRoad, target, car.m, LANE_CLEAR, i) || WouldClose(target, car.m, i) ||
                    BlockerAhead(target, car.m, BLOCKER_AVOID + 60.0f))
                    continue;
                car.lane = target;
                break;
            }
        }
        float goal = LANES[car.lane];
        // Moves at most 1.6 / 60, about 0.027 m, in a step, and the clamp keeps the car from
        // overshooting the lane's centre.
        float lateral = std::clamp(goal - car.offset, -LANE_CHANGE_SPEED * dt, LANE_CHANGE_SPEED * dt);
        car.offset += lateral;
        car.lateralSpeed = lateral / dt;

        // The repellent pushes cars near the player's path towards the verges, and lets them back after.
        float push = 0.0f;
        if (zContext.repel && car.m > zContext.playerM - 10.0f && car.m < zContext.playerM + REPEL_REACH) {
            float away = car.offset + car.repelled >= zContext.playerX ? 1.0f : -1.0f;
            push = away * 8.0f * dt;
            float edge = LANE_EDGE + 1.5f;
            float target = car.offset + car.repelled + push;
            if (std::abs(target) > edge) push = 0.0f;
        } else {
            // Eases back at 2 m/s, so a car pushed 4 m aside needs 2 s. The push is kept apart
            // from offset, which leaves the lane logic undisturbed and gives the car a place to
            // return to.
            push = std::clamp(-car.repelled, -2.0f * dt, 2.0f * dt);
        }
        car.repelled += push;
        car.lateralSpeed += push / dt;

        if (!car.passed && !car.closedBranch && car.m < zContext.playerM - TRAFFIC_HALF_LENGTH) {
            car.passed = true;
            ++m_passedCount;
        }
    }
}

}  // namespace sim
