/*
 * Runs one drive in fixed steps. FixedStep picks the play or the frontend step by mode, and an
 * idle drive stands still. A play step turns the finger, or the intro's own steering, into a
 * CarControl, moves the car, then the road, then the traffic pools, and only then tests contacts,
 * so each stage works on what the one before it has just settled. Contact damage goes through Hit,
 * which shares the immunity, shield and crash state with the timers and with ResetNow. Start has
 * to run first, as it builds the road that everything else is placed on.
 */
#include "sim/drive.h"

#include <algorithm>
#include <cmath>

namespace sim {

using namespace tuning;

namespace {
constexpr float CORNER_CURVATURE = 1.0f / 1500.0f;  // 1/m: gentler than this is straight
constexpr float SCRAPE_DEPTH = 0.6f;                // metres of side overlap that only scrape
constexpr float NITRO_BOOST = 1.0f + NITRO_GAIN;
}  // namespace

// A touch that no longer fits in the fixed array is dropped.
void Finger::Add(const sRawTouchInput& zTouch) {
    if (m_count < static_cast<int>(m_touches.size())) m_touches[m_count++] = zTouch;
}

// Takes the gathered touches as one batch: the first pass follows the active finger, the second
// adopts the first touch that is not Up. Because the second pass also runs after a lift, another
// finger already on the screen takes over at once.
void Finger::End() {
    bool found = false;
    for (int i = 0; i < m_count && m_active >= 0; ++i) {
        const sRawTouchInput& touch = m_touches[i];
        if (touch.fingerID != m_active) continue;
        found = true;
        if (touch.state == eTouchState_Up) {
            m_active = -1;
        } else {
            // Only a Down moves the origin of the slide; other touches of the finger move just its
            // current end.
            if (touch.state == eTouchState_Down) m_downX = touch.pixelPos.x;
            m_x = touch.pixelPos.x;
        }
    }
    if (!found) m_active = -1;  // a missing finger is lifted
    if (m_active >= 0) return;
    for (int i = 0; i < m_count; ++i) {
        const sRawTouchInput& touch = m_touches[i];
        if (touch.state == eTouchState_Up) continue;
        m_active = touch.fingerID;  // a Cont with no Down before it is a press too
        // Both ends start at the same x, so a finger that takes over does not steer by where it
        // had been before.
        m_downX = m_x = touch.pixelPos.x;
        break;
    }
}

Drive::Drive() { m_pools.Reset(1); }

// Zero or negative sizes keep the previous value; StepPlay divides by a share of the width.
void Drive::SetPixelSize(int zWidth, int zHeight) {
    if (zWidth > 0) m_pixelWidth = zWidth;
    if (zHeight > 0) m_pixelHeight = zHeight;
}

// Resets rules, health, timers and distances but leaves m_setup alone, so rules must be set after
// this call. The road begins before its first section is read and before the car is placed on it.
void Drive::Start(int zMode) {
    m_mode = zMode;
    m_rules = Rules();
    m_finger.Clear();
    m_time = 0.0f;
    m_totalDist = 0.0f;
    m_walkerM = 0.0f;
    m_hp = m_maxHp = DEFAULT_HEALTH;
    m_crashed = false;
    m_immunity = 0.0f;
    m_nitroTime = m_shieldTime = m_repelTime = 0.0f;
    m_currentDrift = m_totalDrift = 0.0f;
    m_sparking = false;
    m_lastCollision = glm::vec3(0.0f);
    m_minSpeedTime = 0.0f;
    m_hits = 0;
    m_passedBase = 0;
    m_shake = m_camRoll = 0.0f;

    m_road.Begin();
    sSectionInfo first = m_road.Section(0);
    // Depends only on the first stage and the stage count: stage 2 with a count of 3 gives 15838 +
    // 17 + 3 = 15858.
    m_pools.Reset(static_cast<uint64_t>(first.Stage) * 7919u + 17u + static_cast<uint64_t>(m_road.StageCount()));
    m_car.Place(m_road, 0.0f, LANES[2], 0.0f);
    m_lastSplitDirection = 0;
    BuildSessionNodes();
    PoseNodes();
    PoseCamera(true);
}

int Drive::TrafficLimit() const {
    if (m_mode == eDriveMode_Frontend) return FRONTEND_TRAFFIC;
    int stage = m_road.Section(m_road.SectionAt(m_totalDist)).Stage;
    // Tested before the classic case, so a tutorial on a classic map still gets traffic. An
    // override of 0 means no cars; a negative one falls back to maxTraffic.
    if (m_setup.tutorial || stage == eStage_OnBoarding)
        return std::clamp(m_setup.trafficOverride >= 0 ? m_setup.trafficOverride : m_setup.maxTraffic, 0, TRAFFIC_POOL);
    if (m_setup.classicMap || stage == eStage_Classic) return 0;
    return std::clamp(m_setup.maxTraffic, 0, TRAFFIC_POOL);
}

// The floor climbs with the time the rule has been on, up to a share of the car's top speed.
// Turning the rule off drops it to COAST_FLOOR at once.
float Drive::MinSpeed() const {
    if (!m_rules.increaseMinSpeed) return COAST_FLOOR;
    return std::min(COAST_FLOOR + MIN_SPEED_RISE * m_minSpeedTime, MIN_SPEED_CAP * m_setup.stats.TopSpeed());
}

void Drive::FixedStep() {
    if (m_mode == eDriveMode_Play) StepPlay();
    if (m_mode == eDriveMode_Frontend) StepFrontend();
}

void Drive::Update() {}  // play moves only in fixed steps; nothing here may change the drive

void Drive::StepPlay() {
    const float dt = STEP;
    // Read once, so steering, drifting and the collision pass agree within the step.
    bool intro = InIntro();
    m_time += dt;

    CarControl control;
    control.allowDrift = m_rules.allowDrifting && !intro;
    control.floorSpeed = MinSpeed();
    control.boost = m_nitroTime > 0.0f ? NITRO_BOOST : 1.0f;
    // Braking outranks the intro, which outranks the finger. With none of them the car has no
    // throttle and coasts towards floorSpeed.
    if (m_crashed || m_rules.disabledControl) {
        control.brake = true;
    } else if (intro) {
        control.throttle = true;
        RoadFrame frame = m_road.FrameAt(m_car.RoadM());
        // Same convention as the car's heading, radians from +z. An error of 0.05 steers 0.15, and
        // from 0.1 on the steering stays at 0.3.
        float error = std::atan2(frame.tangent.x, frame.tangent.z) - m_car.Heading();
        control.steer = std::clamp(error * 3.0f - m_car.Lateral() * 0.0f, -0.3f, 0.3f);
    } else if (m_finger.Held()) {
        control.throttle = true;
        // Full lock is a share of the screen's width, so a slide of half that share steers 0.5 at
        // any resolution.
        float lock = STEER_FULL_LOCK_WIDTH * static_cast<float>(m_pixelWidth);
        control.steer = std::clamp(m_finger.SlideX() / lock, -1.0f, 1.0f) * (m_setup.inverted ? -1.0f : 1.0f);
    }

    WallContact wall = m_car.Step(m_road, m_setup.stats, control);
    // Set afresh each step, which ends the sparks of earlier contacts; Hit and Collide may turn
    // them on again below.
    m_sparking = wall.touched;
    if (wall.touched) m_lastCollision = wall.point;
    if (wall.hard) Hit(1, wall.point);

    if (Drifting()) {
        m_currentDrift += m_car.Speed() * dt;
        m_totalDrift += m_car.Speed() * dt;
    } else {
        m_currentDrift = 0.0f;
    }
    // The furthest point reached, so it does not fall when the car's road distance does.
    m_totalDist = std::max(m_totalDist, m_car.RoadM());

    // Must be read before the road steps: the change from open to closed is what tells the pools,
    // once, which branch was taken.
    bool wasOpen = m_road.IsSplitOpen();
    m_road.Step(m_totalDist, Side());
    if (wasOpen && !m_road.IsSplitOpen()) m_pools.OnForkDecided(m_road, m_road.SplitDirectionTaken());

    TrafficContext context;
    context.playerM = m_car.RoadM();
    context.playerX = m_car.Lateral();
    context.playerSpeed = m_car.Speed();
    context.limit = TrafficLimit();
    int stage = m_road.Section(m_road.SectionAt(m_totalDist)).Stage;
    context.blockers = !m_setup.tutorial && stage != eStage_OnBoarding;
    context.classic = m_setup.classicMap || stage == eStage_Classic;
    context.repel = m_repelTime > 0.0f;
    context.spawnFrom = STRAIGHT_START;
    m_pools.Step(m_road, context);
    if (!intro) Collide();

    // Timers run down after the contacts, so a shield or immunity in its last moment still counts
    // for this step.
    m_immunity = std::max(0.0f, m_immunity - dt);
    m_nitroTime = std::max(0.0f, m_nitroTime - dt);
    m_shieldTime = std::max(0.0f, m_shieldTime - dt);
    m_repelTime = std::max(0.0f, m_repelTime - dt);
    if (m_rules.increaseMinSpeed) m_minSpeedTime += dt;
    PoseNodes();
    PoseCamera(false);
}

// Nothing is driven here: a point moving at constant speed stands in for the player, for both road
// and traffic.
void Drive::StepFrontend() {
    m_time += STEP;
    m_walkerM += WALKER_SPEED * STEP;
    m_road.Step(m_walkerM, -1);
    TrafficContext context;
    context.playerM = m_walkerM;
    context.playerSpeed = WALKER_SPEED;
    context.limit = FRONTEND_TRAFFIC;
    context.spawnFrom = 0.0f;
    context.overtakeFromBehind = true;
    m_pools.Step(m_road, context);
    PoseNodes();
    PoseCamera(false);
}

// Sparks, shake and the end of a drift come with every hit, even an immune one. Immunity also
// starts when a shield or rule absorbs the damage, so a shield that runs out during a contact does
// not expose the car at once.
void Drive::Hit(int zDamage, const glm::vec3& zPoint) {
    m_lastCollision = zPoint;
    m_sparking = true;
    m_shake = CAM_SHAKE;
    m_car.EndDrift();
    if (m_immunity > 0.0f) return;
    m_immunity = IMMUNITY;
    if (m_shieldTime > 0.0f || !m_rules.allowDamage || InIntro() || m_crashed) return;
    ++m_hits;
    m_hp = std::max(0, m_hp - zDamage);
    if (m_hp == 0) m_crashed = true;
}

// Contacts are box overlaps in road coordinates: ds along the road, dx across it, each against the
// sum of the half sizes.
void Drive::Collide() {
    float carM = m_car.RoadM(), carX = m_car.Lateral();
    auto& cars = m_pools.Cars();
    for (int i = 0; i < TrafficPools::kTrafficPool; ++i) {
        TrafficCar& car = cars[i];
        if (!car.active) continue;
        float ds = car.m - carM, dx = m_pools.LateralOf(m_road, car) - carX;
        float reachS = CAR_HALF_LENGTH + TRAFFIC_HALF_LENGTH, reachX = CAR_HALF_WIDTH + TRAFFIC_HALF_WIDTH;
        if (std::abs(ds) >= reachS || std::abs(dx) >= reachX) continue;
        RoadFrame frame = m_road.FrameAt(carM + ds * 0.5f);
        glm::vec3 point = frame.pos + frame.right * (carX + dx * 0.5f) + glm::vec3(0.0f, 0.6f, 0.0f);
        // The shallower overlap tells the side that met. Depths of 0.3 across and 2.0 along are a
        // scrape, which costs no health; 0.3 across and 0.2 along are a full hit.
        float depthX = reachX - std::abs(dx), depthS = reachS - std::abs(ds);
        if (depthX < SCRAPE_DEPTH && depthX < depthS) {
            // Side by side: a scrape that sparks and slows, and nudges the two apart.
            m_car.Nudge(dx > 0 ? -depthX : depthX);
            m_car.Slow(0.985f);
            m_sparking = true;
            m_lastCollision = point;
            continue;
        }
        // Read before Hit, which starts the immunity itself; read afterwards, the car would never
        // be slowed.
        bool newHit = m_immunity <= 0.0f;
        Hit(1, point);
        if (newHit) m_car.Slow(HIT_SPEED_KEEP);
        // Shove the traffic car clear so one touch is one hit.
        if (ds >= 0.0f) {
            car.m = carM + reachS + 0.2f;
            // Knocked on and shaken, it pulls away from the slowed car rather than waiting to be hit again.
            car.speed = car.cruise = std::max(car.speed, m_car.Speed() + 10.0f);
        } else {
            car.m = carM - reachS - 0.2f;
            car.speed = std::min(car.speed, m_car.Speed() - 3.0f);
        }
    }
    for (int i = 0; i < TrafficPools::kBlockerPool; ++i) {
        const Blocker& blocker = m_pools.Blockers()[i];
        if (!blocker.active) continue;
        float ds = blocker.m - carM, dx = blocker.x - carX;
        // Blockers have no scrape case: any overlap is a hit of 2. An immune car loses neither
        // health nor speed, yet the blocker is still removed.
        if (std::abs(ds) >= CAR_HALF_LENGTH + BLOCKER_HALF_LENGTH || std::abs(dx) >= CAR_HALF_WIDTH + blocker.halfWidth)
            continue;
        RoadFrame frame = m_road.FrameAt(blocker.m);
        bool newHit = m_immunity <= 0.0f;
        Hit(2, frame.pos + frame.right * blocker.x + glm::vec3(0.0f, 0.5f, 0.0f));
        if (newHit) m_car.Slow(0.45f);
        m_pools.ParkBlocker(i);  // knocked away
    }
}

void Drive::InitHealth(int zHealth) {
    if (zHealth <= 0) zHealth = DEFAULT_HEALTH;
    m_hp = m_maxHp = zHealth;
    m_crashed = false;
}

// Bypasses immunity and shield, so a negative change always counts and can crash the car.
void Drive::AdjustHealth(int zDelta) {
    if (m_crashed || m_hp <= 0) return;  // never revives
    m_hp = std::clamp(m_hp + zDelta, 0, m_maxHp);
    if (m_hp == 0) m_crashed = true;
}

int Drive::DamageLevel() const {
    if (m_hp >= m_maxHp) return 3;
    // Integer thirds, with 3 kept for full health: of 5 points, 4 give 12 / 5 = 2, 2 give 1 and 1
    // gives 0.
    return std::clamp(3 * m_hp / std::max(1, m_maxHp), 0, 2);
}

// Without zRestoreHealth a crashed car stays crashed and goes on braking after it is placed.
void Drive::ResetNow(bool zRestoreHealth, bool zResetCamera) {
    if (zRestoreHealth) {
        m_hp = m_maxHp;
        m_crashed = false;
    }
    float m = std::max(m_car.RoadM(), m_road.OldestM());
    RoadFrame frame = m_road.FrameAt(m);
    float centre = 0.0f;
    // Only once the branches are more than a road's width apart does the car go to one of them,
    // chosen by its side of the centre line.
    if (frame.fork == Fork::Open && frame.branchB - frame.branchA > 2.0f * HALF_WIDTH)
        centre = m_car.Lateral() < 0.0f ? frame.branchA : frame.branchB;
    float x = centre + LANES[LaneOf(std::clamp(m_car.Lateral() - centre, -LANE_EDGE, LANE_EDGE))];
    // Cleared before the car is placed, so it does not land in traffic.
    m_pools.ClearAround(m - RESET_CLEAR_BEHIND, m + RESET_CLEAR_AHEAD);
    m_car.Place(m_road, m, x, std::max(m_car.Speed(), COAST_FLOOR));
    m_immunity = IMMUNITY;
    m_currentDrift = 0.0f;
    PoseNodes();
    if (zResetCamera) PoseCamera(true);
}

// Timers are set, not added to, so a second boost restarts the first. Nitrous level 0.5 lasts
// midway between the shortest and longest time.
void Drive::ActivateBoost(int zBoost) {
    switch (zBoost) {
        case eBoost_Nitrous:
            m_nitroTime = NITRO_TIME_MIN + (NITRO_TIME_MAX - NITRO_TIME_MIN) * m_setup.stats.nitrous;
            break;
        case eBoost_Shield: m_shieldTime = SHIELD_TIME; break;
        case eBoost_Repellent: m_repelTime = REPEL_TIME; break;
        default: break;  // none and health do nothing here
    }
}

void Drive::SetStraightOnly(bool zOn) {
    m_rules.straightOnly = zOn;
    m_road.SetStraightOnly(zOn, m_totalDist);
}

// Straight here but curved 60 m on: a radius of 2000 m counts as straight, one of 500 m as a
// corner.
bool Drive::EnteringCorner() const {
    float m = m_car.RoadM();
    return std::abs(m_road.FrameAt(m).curvature) < CORNER_CURVATURE &&
           std::abs(m_road.FrameAt(m + 60.0f).curvature) >= CORNER_CURVATURE;
}

// The bend must ease to under half within 40 m. Signs are ignored, so an equal bend the other way
// is no exit.
bool Drive::ExitingCorner() const {
    float m = m_car.RoadM();
    float now = std::abs(m_road.FrameAt(m).curvature);
    return now >= CORNER_CURVATURE && std::abs(m_road.FrameAt(m + 40.0f).curvature) < now * 0.5f;
}

// Mixes whole metres, hits and sixtieths of a second: 100 m, 1 hit and 2 s give 3100 + 7919 + 120
// = 11139.
int Drive::Tracker() const {
    return static_cast<int>(m_totalDist) * 31 + m_hits * 7919 + static_cast<int>(m_time * 60.0f) % 100003;
}

sSplineInfo Drive::SplineInfo() const {
    sSplineInfo info;
    // In play this is the furthest distance, not the car's present one.
    float tail = m_mode == eDriveMode_Frontend ? m_walkerM : m_totalDist;
    info.CurBuildingSectionIndex = m_mode == eDriveMode_Idle ? 0 : m_road.BuildingSection();
    info.DrawDistanceM = DRAW_DISTANCE;
    info.MaxSplineLookAheadM = LOOK_AHEAD;
    info.TailM = tail;
    info.HeadM = m_road.HeadM();
    info.SplitDirectionTaken = m_road.SplitDirectionTaken();
    info.PlayerSectionIndex = m_road.SectionAt(tail);
    return info;
}

}  // namespace sim
