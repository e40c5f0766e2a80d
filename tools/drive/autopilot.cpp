#include "drive/autopilot.h"

#include <algorithm>
#include <cmath>

namespace autopilot {

namespace {

constexpr float LANES[4] = {-6.75f, -2.25f, 2.25f, 6.75f};
constexpr float STEER_LOCK = 0.15f;      // of the screen width: the simulation's full lock
constexpr float ASSUMED_GRIP = 24.0f;    // m/s²: the stock tyres, the least any car has
constexpr float SAFE_GRIP = 0.8f;        // share of it the autopilot asks for
constexpr float CAR_CLEARANCE = 3.6f;    // metres between centres that pass side by side
constexpr float LOOK = 170.0f;           // metres of road ahead that count as in sight
constexpr float PLAN_LOOK = 320.0f;      // metres of road ahead it plans its lanes on: a blocker 5 s off
constexpr float OUTER_LANE_COST = 0.5f;  // seconds of clearance
constexpr float FORK_PREPARE = 350.0f;   // metres before a split it picks its side
constexpr float CROSSING_SPEED = 5.0f;   // m/s sideways, about what the steering below gives

const KvChar16* U(const char16_t* zText) { return reinterpret_cast<const KvChar16*>(zText); }

bool SameName(const KvChar16* zA, const char16_t* zB) {
    if (!zA) return false;
    for (; *zA && *zB; ++zA, ++zB)
        if (*zA != static_cast<KvChar16>(*zB)) return false;
    return *zA == 0 && *zB == 0;
}

float Wrap(float zAngle) { return std::remainder(zAngle, 6.283185307f); }

struct Vec {
    float x, y, z;
};
Vec Sub(const sVector3& zA, const sVector3& zB) { return {zA.x - zB.x, zA.y - zB.y, zA.z - zB.z}; }
float DotFlat(const Vec& zA, const sVector3& zB) { return zA.x * zB.x + zA.z * zB.z; }
sVector3 RightOf(const sVector3& zTangent) {
    float length = std::sqrt(zTangent.x * zTangent.x + zTangent.z * zTangent.z);
    return length > 1e-6f ? sVector3{zTangent.z / length, 0.0f, -zTangent.x / length} : sVector3{1, 0, 0};
}
float HeadingOf(const sVector3& zTangent) { return std::atan2(zTangent.x, zTangent.z); }

}  // namespace

bool SimApi::Bind(const std::function<void*(const char*)>& zLookup) {
    bool complete = true;
#define KV_AUTOPILOT_BIND(name)                              \
    name = reinterpret_cast<decltype(name)>(zLookup(#name)); \
    complete = complete && name != nullptr;
    KV_AUTOPILOT_ENTRY_POINTS(KV_AUTOPILOT_BIND)
#undef KV_AUTOPILOT_BIND
    return complete;
}

void Autopilot::SetMode(Mode zMode) {
    if (m_mode == Mode::Off && zMode != Mode::Off) ForgetDrive();
    m_mode = zMode;
}

void Autopilot::ForgetDrive() {
    m_held = false;
    ForgetRoad();
}

void Autopilot::ForgetRoad() {
    m_hasLast = false;
    m_hasYaw = false;
    m_danger = false;
    m_lastM = 0.0f;
    m_lastSplitSection = -1;
    m_wantSide = -1;
    m_targetX = 2.25f;
}

bool Autopilot::FindCar() {
    m_player = m_traffic = m_blockers = nullptr;
    KvObj roots = m_api.INTERNAL_Engine_SceneObject_GetGlobalRootLst();
    KvObj root = nullptr;
    for (int i = 0, n = roots ? m_api.INTERNAL_Core_ObjList_Count(roots) : 0; i < n; ++i) {
        KvObj candidate = m_api.INTERNAL_Core_ObjList_Get(roots, i);
        if (SameName(m_api.INTERNAL_Engine_SceneObject_GetName(candidate), u"KVGame")) root = candidate;
    }
    if (!root) return false;
    KvObj session = m_api.INTERNAL_Engine_SceneObject_GetChildByName(root, U(u"PlaySession"));
    if (!session) return false;
    KvObj players = m_api.INTERNAL_Engine_SceneObject_GetChildByName(session, U(u"Player"));
    if (!players || m_api.INTERNAL_Engine_SceneObject_GetChildCount(players) == 0) return false;
    m_player = m_api.INTERNAL_Engine_SceneObject_GetChildAt(players, 0);
    m_traffic = m_api.INTERNAL_Engine_SceneObject_GetChildByName(session, U(u"TrafficController"));
    m_blockers = m_api.INTERNAL_Engine_SceneObject_GetChildByName(session, U(u"StaticObjectController"));
    return m_player != nullptr;
}

int Autopilot::CollectObstacles(Obstacle* oObstacles, int zMax, float zCarM) {
    sVector3 carPos = m_api.STATIC_Engine_Components_Transform_GetWorldPosition(
        m_api.INTERNAL_Engine_SceneObject_GetTransform(m_player));
    sVector3 centre, tangent;
    m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(zCarM, &centre, &tangent);
    float speed = m_api.INTERNAL_Game_GetSpeed();
    int count = 0, watched = 0;
    for (KvObj parent : {m_traffic, m_blockers}) {
        if (!parent) continue;
        for (int i = 0, n = m_api.INTERNAL_Engine_SceneObject_GetChildCount(parent); i < n; ++i, ++watched) {
            KvObj node = m_api.INTERNAL_Engine_SceneObject_GetChildAt(parent, i);
            sVector3 pos = m_api.STATIC_Engine_Components_Transform_GetWorldPosition(
                m_api.INTERNAL_Engine_SceneObject_GetTransform(node));
            if (pos.y < carPos.y - 100.0f) continue;  // parked out of sight
            float ahead = DotFlat(Sub(pos, carPos), tangent);
            sVector3 there, thereTangent;
            m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(zCarM + ahead, &there, &thereTangent);
            float x = DotFlat(Sub(pos, there), RightOf(thereTangent));
            // Sideways drift and closing speed per step, to see a lane change coming and how soon it is met.
            float drift = 0.0f;
            bool blocker = parent == m_blockers;
            float closing = std::max(speed - (blocker ? 0.0f : 20.0f), 8.0f);
            if (watched < kMaxTracked) {
                float lastX = m_lastX[watched], lastAhead = m_lastAhead[watched];
                m_lastX[watched] = x;
                m_lastAhead[watched] = ahead;
                if (m_hasLast && std::abs(x - lastX) < 1.0f) drift = (x - lastX) * 60.0f;
                if (m_hasLast && std::abs(ahead - lastAhead) < 5.0f) closing = (lastAhead - ahead) * 60.0f;
            }
            if (ahead < -10.0f || ahead > PLAN_LOOK || count >= zMax) continue;
            float halfWidth = 1.15f;
            if (parent == m_blockers)
                halfWidth = SameName(m_api.INTERNAL_Engine_SceneObject_GetName(node), u"Roadworks") ? 4.3f : 2.1f;
            float reach = std::clamp(ahead / std::max(closing, 8.0f), 0.0f, 2.5f);
            oObstacles[count++] = {ahead, x, halfWidth, x + drift * reach, closing};
        }
    }
    return count;
}

float Autopilot::ChooseLane(const Obstacle* zObstacles, int zCount, float zCarX, float zSpeed) {
    // Each lane is worth the seconds until something stands in it, a little less the further it is.
    float best = m_targetX, bestScore = -1e9f;
    for (float lane : LANES) {
        if (m_wantSide != 0 && (lane < 0.0f) != (m_wantSide < 0)) continue;
        float clearance = PLAN_LOOK / std::max(zSpeed - 20.0f, 8.0f);  // seconds
        bool blockedOnTheWay = false;
        for (int i = 0; i < zCount; ++i) {
            const Obstacle& o = zObstacles[i];
            float reach = o.halfWidth + 1.0f + 0.9f;
            // In the lane now or by the time the car is there; blockers stand still, traffic runs at about 20 m/s.
            float lowX = std::min(o.x, o.xLater), highX = std::max(o.x, o.xLater);
            bool inLane = lane > lowX - reach && lane < highX + reach;
            float closing = std::max(o.closing, 4.0f);
            if (inLane && o.ahead > -3.0f) clearance = std::min(clearance, std::max(o.ahead, 0.0f) / closing);
            // Crossing towards the lane must not meet something on the side it moves to: the car has to be past
            // that thing's far edge before it comes level.
            float direction = lane >= zCarX ? 1.0f : -1.0f;
            float across = (o.x - zCarX) * direction;
            float contact = o.halfWidth + 1.0f + 0.5f;
            bool onTheWay = across > contact * 0.6f && across < std::abs(lane - zCarX) + contact;
            float secondsToClear = (across + contact) / CROSSING_SPEED + 0.3f;
            if (o.ahead > -3.0f && onTheWay && o.ahead / closing < secondsToClear) blockedOnTheWay = true;
        }
        float score = std::min(clearance, 6.0f) - std::abs(lane - zCarX) * 0.04f + (lane == m_targetX ? 0.4f : 0.0f);
        // A lane by the barrier has one way out, not two.
        if (std::abs(lane) > 4.5f) score -= OUTER_LANE_COST;
        if (blockedOnTheWay) score -= 100.0f;
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    m_danger = bestScore < 0.6f;
    return best;
}

int Autopilot::PlayerStage() {
    if (!FindCar()) return eStage__NotSet;
    return m_api.INTERNAL_Game_GetSectionInfo(m_api.INTERNAL_Game_GetSplineInfo().PlayerSectionIndex).Stage;
}

int Autopilot::CarsAhead() {
    if (!FindCar() || !m_traffic) return 0;
    const float m = m_api.INTERNAL_Game_GetTotalDistMeters();
    sVector3 carPos = m_api.STATIC_Engine_Components_Transform_GetWorldPosition(
        m_api.INTERNAL_Engine_SceneObject_GetTransform(m_player));
    sVector3 centre, tangent;
    m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m, &centre, &tangent);
    int count = 0;
    for (int i = 0, n = m_api.INTERNAL_Engine_SceneObject_GetChildCount(m_traffic); i < n; ++i) {
        sVector3 pos = m_api.STATIC_Engine_Components_Transform_GetWorldPosition(
            m_api.INTERNAL_Engine_SceneObject_GetTransform(m_api.INTERNAL_Engine_SceneObject_GetChildAt(m_traffic, i)));
        if (pos.y < carPos.y - 100.0f) continue;  // parked out of sight
        float ahead = DotFlat(Sub(pos, carPos), tangent);
        if (ahead > 0.0f && ahead < LOOK) ++count;
    }
    return count;
}

float Autopilot::SharpestBendAhead() {
    if (!FindCar()) return 0.0f;
    const float m = m_api.INTERNAL_Game_GetTotalDistMeters();
    float sharpest = 0.0f;
    for (float d = 0.0f; d < 600.0f; d += 20.0f) {
        sVector3 a, ta, b, tb;
        m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m + d, &a, &ta);
        m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m + d + 20.0f, &b, &tb);
        sharpest = std::max(sharpest, std::abs(Wrap(HeadingOf(tb) - HeadingOf(ta))) / 20.0f);
    }
    return sharpest;
}

Finger Autopilot::Step(int zScreenWidth, int zScreenHeight) {
    Finger finger;
    finger.x = zScreenWidth * 0.5f;
    finger.y = zScreenHeight * 0.3f;
    if (m_mode == Mode::Off || !FindCar()) {
        ForgetDrive();
        return finger;
    }
    if (m_api.INTERNAL_Game_HasCrashed()) {
        m_held = false;
        return finger;
    }
    float m = m_api.INTERNAL_Game_GetTotalDistMeters();
    if (m < m_lastM - 1.0f) ForgetRoad();  // a new drive on a new road; the finger stays where it is
    m_lastM = m;
    float speed = m_api.INTERNAL_Game_GetSpeed();
    KvObj transform = m_api.INTERNAL_Engine_SceneObject_GetTransform(m_player);
    sVector3 carPos = m_api.STATIC_Engine_Components_Transform_GetWorldPosition(transform);
    sQuaternion q = m_api.STATIC_Engine_Components_Transform_GetWorldRotation(transform);
    // Forward is the rotated +z axis.
    float forwardX = 2.0f * (q.x * q.z + q.w * q.y), forwardZ = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float yaw = std::atan2(forwardX, forwardZ);

    sVector3 centre, tangent;
    m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m, &centre, &tangent);
    float carX = DotFlat(Sub(carPos, centre), RightOf(tangent));

    // Forks: pick a side well before the split and keep to it until the road has chosen.
    sSplineInfo info = m_api.INTERNAL_Game_GetSplineInfo();
    sSectionInfo here = m_api.INTERNAL_Game_GetSectionInfo(info.PlayerSectionIndex);
    sSectionInfo next = m_api.INTERNAL_Game_GetSectionInfo(info.PlayerSectionIndex + 1);
    int splitIndex = -1;
    if (here.Stage == eStage_Split && info.CurBuildingSectionIndex == info.PlayerSectionIndex)
        splitIndex = info.PlayerSectionIndex;
    else if (next.Stage == eStage_Split && next.StartM - m < FORK_PREPARE)
        splitIndex = info.PlayerSectionIndex + 1;
    if (splitIndex >= 0 && splitIndex != m_lastSplitSection) {
        m_lastSplitSection = splitIndex;
        m_wantSide = m_forkChoice != 0 ? m_forkChoice : (m_forksTaken % 2 == 0 ? -1 : 1);
        ++m_forksTaken;
    }
    if (splitIndex < 0) m_wantSide = 0;

    Obstacle obstacles[40];
    int count = CollectObstacles(obstacles, 40, m);
    if (m_mode == Mode::Crash) {
        // Into the nearest car ahead, or the barrier.
        float target = carX >= 0.0f ? 20.0f : -20.0f;
        float nearest = 1e9f;
        for (int i = 0; i < count; ++i)
            if (obstacles[i].ahead > 0.0f && obstacles[i].ahead < std::min(nearest, LOOK)) {
                nearest = obstacles[i].ahead;
                target = obstacles[i].x;
            }
        m_targetX = target;
    } else {
        m_targetX = ChooseLane(obstacles, count, carX, speed);
    }

    // Steer for a sideways speed that closes on the chosen lane, on top of what the bend itself asks.
    float course = yaw;
    if (m_hasLast) {
        float dx = carPos.x - m_lastPos.x, dz = carPos.z - m_lastPos.z;
        if (dx * dx + dz * dz > 1e-4f) course = std::atan2(dx, dz);
    }
    m_lastPos = carPos;
    m_hasLast = true;
    sVector3 aim, aimTangent;
    m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m + 20.0f, &aim, &aimTangent);
    float roadHeading = HeadingOf(tangent);
    float bend = Wrap(HeadingOf(aimTangent) - roadHeading) / 20.0f;  // 1/m
    float u = std::max(speed, 5.0f);
    float error = m_targetX - carX;
    float yawLimit = std::min(1.6f, ASSUMED_GRIP / u);
    float limit = m_mode == Mode::Crash ? 1.0f : 0.84f;
    float angle = Wrap(course - roadHeading);
    float yawRate = m_hasYaw ? Wrap(yaw - m_lastYaw) * 60.0f : 0.0f;
    m_lastYaw = yaw;
    m_hasYaw = true;
    float wantYawRate;
    if (m_mode == Mode::Crash) {
        // Into something without care for what comes after.
        float wantAngle = std::asin(std::clamp(std::clamp(error * 1.1f, -7.0f, 7.0f) / u, -0.5f, 0.5f));
        wantYawRate = bend * u + (wantAngle - angle) * 2.2f;
    } else {
        // No faster sideways than it can take back before the lane: what the steering has left over the bend, on
        // the side that ends the crossing, and only a part of it for the lag of the nose and the tyres.
        float spareYaw = std::max(limit * yawLimit + (error > 0.0f ? bend : -bend) * u, 0.05f);
        float fastest = std::min(std::sqrt(2.0f * 0.4f * u * spareYaw * std::abs(error)), 8.0f);
        float wantAngle = std::asin(std::clamp(std::clamp(error * 1.6f, -fastest, fastest) / u, -0.5f, 0.5f));
        // The course follows the nose late; steering for where it is about to head damps the swing past the lane.
        float angleSoon = angle + (yawRate - bend * u) * 0.25f;
        wantYawRate = bend * u + (wantAngle - angleSoon) * 5.0f;
    }
    float steer = std::clamp(wantYawRate / yawLimit, -limit, limit);

    // Lift off before a bend too tight for this speed, but only while still running straight.
    bool lift = false;
    if (m_mode == Mode::Drive && !m_api.INTERNAL_Game_IsInIntro()) {
        float worst = 0.0f;
        for (float d = 40.0f; d <= 200.0f; d += 40.0f) {
            sVector3 a, ta, b, tb;
            m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m + d, &a, &ta);
            m_api.INTERNAL_Game_GetCenterSplineDataAtTimeM(m + d + 20.0f, &b, &tb);
            worst = std::max(worst, std::abs(Wrap(HeadingOf(tb) - HeadingOf(ta))) / 20.0f);
        }
        float nowCurve = std::abs(bend);
        lift = speed * speed * worst > SAFE_GRIP * ASSUMED_GRIP && nowCurve < 0.0015f && std::abs(steer) < 0.2f;
        lift = lift || (m_danger && std::abs(steer) < 0.3f);  // boxed in: lose speed rather than hit
    }

    if (m_api.INTERNAL_Game_UseInvertedControl()) steer = -steer;
    bool held = !lift;
    bool press = held && !m_held;
    if (press) m_downX = finger.x;  // a new press starts from the middle; the slide steers from there
    m_held = held;
    finger.held = held;
    finger.x = press ? m_downX : m_downX + steer * STEER_LOCK * zScreenWidth;
    return finger;
}

}  // namespace autopilot
