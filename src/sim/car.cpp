/*
 * Moves a car along the road in fixed steps, with arcade grip, drifting, verges and barriers. The
 * heading is where the nose points and the course is where the car travels; the angle between them
 * is the slip. Step works out speed, then heading and course, moves the world position, and has
 * Project turn it back into a distance along the road and an offset across it. Verge and barrier
 * rules use that fresh offset, and a barrier writes its correction back to the position. Place
 * must put the car on a road before the first Step.
 */
#include "sim/car.h"

#include <algorithm>
#include <cmath>

namespace sim {

using namespace tuning;

namespace {
constexpr float MAX_SLIP = 0.6f;          // radians: a drift never spins the car
constexpr float MAX_BARRIER_SLIP = 0.2f;  // radians: the nose a barrier lets point into it
constexpr float WHEEL_RADIUS = 0.34f;

float Wrap(float zAngle) {
    while (zAngle > glm::pi<float>()) zAngle -= glm::two_pi<float>();
    while (zAngle < -glm::pi<float>()) zAngle += glm::two_pi<float>();
    return zAngle;
}

// Zero points along +z and positive angles turn towards +x, matching the sine and cosine that move
// the car in Step.
float HeadingOf(const glm::vec3& zTangent) { return std::atan2(zTangent.x, zTangent.z); }
}  // namespace

// The sum is in miles an hour: 150 with both stats at 0, 250 with both at 1.
float CarStats::TopSpeed() const { return (150.0f + 60.0f * engine + 40.0f * weight) / MPH_PER_MS; }

void Car::Place(const Road& zRoad, float zM, float zX, float zSpeed) {
    RoadFrame frame = zRoad.FrameAt(zM);
    m_roadM = zM;
    m_x = zX;
    m_pos = frame.pos + frame.right * zX;
    // Equal heading and course mean the car starts without slip.
    m_heading = m_course = HeadingOf(frame.tangent);
    m_yawRate = 0.0f;
    m_speed = zSpeed;
    m_drifting = false;
}

void Car::Nudge(float zDX) { m_x += zDX; }

glm::quat Car::Rotation() const {
    glm::quat yaw = glm::angleAxis(m_heading, glm::vec3(0.0f, 1.0f, 0.0f));
    // Negative because a positive turn about x dips the +z nose, while a positive slope is uphill.
    // Pitch is applied before yaw, about the car's own side axis.
    glm::quat pitch = glm::angleAxis(-std::atan(m_slope), glm::vec3(1.0f, 0.0f, 0.0f));
    return yaw * pitch;
}

// Starts from the previous distance and slides along the tangent by the remaining offset. On a
// bend each pass is only an approximation, so it is repeated; the car must still be near its last
// m_roadM.
void Car::Project(const Road& zRoad) {
    for (int i = 0; i < 3; ++i) {
        RoadFrame frame = zRoad.FrameAt(m_roadM);
        glm::vec3 flat(frame.tangent.x, 0.0f, frame.tangent.z);
        flat = glm::normalize(flat);
        glm::vec3 d = m_pos - frame.pos;
        // Height is left out, as m_pos.y still belongs to the previous step.
        m_roadM += glm::dot(glm::vec3(d.x, 0.0f, d.z), flat);
    }
    m_roadM = std::max(m_roadM, zRoad.OldestM());
    RoadFrame frame = zRoad.FrameAt(m_roadM);
    m_x = glm::dot(m_pos - frame.pos, frame.right);
}

void Car::Interval(const RoadFrame& zFrame, float& oLow, float& oHigh) const {
    float reach = HALF_WIDTH - CAR_HALF_WIDTH;
    if (zFrame.fork != Fork::Open) {
        oLow = -reach;
        oHigh = reach;
        return;
    }
    // An open fork: the two branches, or their union while they still overlap.
    if (zFrame.branchB - zFrame.branchA <= 2.0f * HALF_WIDTH) {
        // If HALF_WIDTH were 6, branches at -5 and 5 would be 10 apart, under 12, and share one
        // interval.
        oLow = zFrame.branchA - reach;
        oHigh = zFrame.branchB + reach;
    } else {
        // Once the branches part, the side of the centre line the car is on picks its branch.
        float centre = m_x < 0.0f ? zFrame.branchA : zFrame.branchB;
        oLow = centre - reach;
        oHigh = centre + reach;
    }
}

WallContact Car::Step(const Road& zRoad, const CarStats& zStats, const CarControl& zControl) {
    const float dt = STEP;
    RoadFrame frame = zRoad.FrameAt(m_roadM);
    float roadHeading = HeadingOf(frame.tangent);

    // Longitudinal.
    float top = zStats.TopSpeed() * zControl.boost;
    float pull = (BASE_ACCEL + ENGINE_ACCEL * zStats.engine + WEIGHT_ACCEL * zStats.weight) * zControl.boost;
    if (zControl.brake) {
        m_speed = std::max(0.0f, m_speed - BRAKE_DECEL * dt);
    } else if (zControl.throttle) {
        float ratio = m_speed / top;
        // Pull fades with the square of the speed: three quarters is left at half the top speed.
        // At or above the top, as when a boost ends, the car slows by coasting.
        m_speed += (ratio < 1.0f ? pull * (1.0f - ratio * ratio) : -COAST_DECEL) * dt;
    } else if (m_speed > zControl.floorSpeed) {
        m_speed = std::max(zControl.floorSpeed, m_speed - COAST_DECEL * dt);
    } else {
        // Below the floor speed the car gathers pace at half pull without throttle.
        m_speed = std::min(zControl.floorSpeed, m_speed + 0.5f * pull * dt);
    }
    // A floor above COAST_FLOOR takes hold at once, with or without throttle; braking overrides
    // it.
    if (!zControl.brake && zControl.floorSpeed > COAST_FLOOR) m_speed = std::max(m_speed, zControl.floorSpeed);

    // Steering: with control gone, a gentle hand keeps the car in its lane along the road.
    float steer = zControl.steer;
    if (zControl.brake) {
        // An offset of 5 to the right asks for a heading 0.1 radians left of the road's.
        float want = std::clamp(-m_x * 0.02f, -0.25f, 0.25f);
        steer = std::clamp((Wrap(roadHeading + want - m_heading)) * 4.0f, -1.0f, 1.0f);
    }
    // Keeps the divisions by speed below finite and turning moderate near standstill.
    float u = std::max(m_speed, 5.0f);
    if (zControl.allowDrift && !zControl.brake && std::abs(steer) >= DRIFT_START_STEER && m_speed >= DRIFT_MIN_SPEED)
        m_drifting = true;
    // Starting and ending have separate thresholds, so a drift can outlast the steering that began
    // it.
    if (m_drifting && (std::abs(steer) < DRIFT_END_STEER || m_speed < COAST_FLOOR || !zControl.allowDrift))
        m_drifting = false;

    float grip = (BASE_GRIP + TYRE_GRIP * zStats.tyres) * (m_drifting ? DRIFT_GRIP_GAIN : 1.0f);
    // Sideways grip over speed is a yaw rate. Dividing by DRIFT_GRIP_GAIN cancels the gain already
    // in grip, leaving DRIFT_YAW_GAIN where grip is the limit.
    float yawLimit = std::min(YAW_RATE_MAX, grip / u) * (m_drifting ? DRIFT_YAW_GAIN / DRIFT_GRIP_GAIN : 1.0f);
    float response = YAW_RESPONSE_HEAVY + (YAW_RESPONSE_LIGHT - YAW_RESPONSE_HEAVY) * zStats.weight;
    // Eases towards the wanted rate; the cap at 1 prevents overshoot.
    m_yawRate += (steer * yawLimit - m_yawRate) * std::min(1.0f, response * dt);
    m_heading = Wrap(m_heading + m_yawRate * dt);

    float courseGrip = m_drifting ? DRIFT_COURSE_GRIP : COURSE_GRIP;
    float courseLimit = grip / u;
    // The course chases the heading no faster than grip allows, and that lag is the slip.
    m_course = Wrap(m_course + std::clamp(Wrap(m_heading - m_course) * courseGrip, -courseLimit, courseLimit) * dt);
    float slip = Wrap(m_heading - m_course);
    // The nose gives way, not the course: with a course of 0, a heading of 0.8 becomes 0.6.
    if (std::abs(slip) > MAX_SLIP) m_heading = Wrap(m_course + std::copysign(MAX_SLIP, slip));
    if (m_drifting) m_speed = std::max(0.0f, m_speed - DRIFT_DRAG * dt);

    // Move and find the car on the road again.
    m_pos += glm::vec3(std::sin(m_course), 0.0f, std::cos(m_course)) * (m_speed * dt);
    // Must follow the move, because the verge and barrier checks need the new offset and road
    // frame.
    Project(zRoad);
    frame = zRoad.FrameAt(m_roadM);
    roadHeading = HeadingOf(frame.tangent);

    // Verges are slow zones.
    float nearest = frame.fork == Fork::Open ? (m_x < 0.0f ? frame.branchA : frame.branchB) : 0.0f;
    m_slowZone = std::abs(m_x - nearest) > LANE_EDGE;
    if (m_slowZone && m_speed > VERGE_FLOOR) m_speed = std::max(VERGE_FLOOR, m_speed - VERGE_DRAG * dt);

    // Barriers.
    WallContact contact;
    float low, high;
    Interval(frame, low, high);
    float lateralSpeed = m_speed * std::sin(Wrap(m_course - roadHeading));  // positive: moving right
    if (m_x < low || m_x > high) {
        bool right = m_x > high;
        // Positive when moving into the barrier, whichever side it is on.
        float into = right ? lateralSpeed : -lateralSpeed;
        m_x = right ? high : low;
        contact.touched = true;
        contact.point = frame.pos + frame.right * (m_x + (right ? CAR_HALF_WIDTH : -CAR_HALF_WIDTH));
        if (into > STEEP_WALL_SPEED) {
            contact.hard = true;
            m_speed *= 0.7f;
            // Bounces off at a quarter of the angle: arriving 0.4 radians to the right, the car
            // leaves 0.1 to the left.
            m_course = Wrap(roadHeading - 0.25f * Wrap(m_course - roadHeading));
            m_drifting = false;
        } else {
            m_course = roadHeading;
            m_speed = std::max(0.0f, m_speed - SCRAPE_DRAG * dt);
        }
        // The barrier holds back the nose and the turn only where they point into it: a car steered off the
        // barrier turns away from it as freely as it turns anywhere else on the road.
        float side = right ? 1.0f : -1.0f;
        // Against a right barrier with a course of 0, a heading of 0.5 is held to 0.2, while -0.5
        // is left alone.
        float slipIn = std::clamp(side * Wrap(m_heading - m_course), -MAX_SLIP, MAX_BARRIER_SLIP);
        m_heading = Wrap(m_course + side * slipIn);
        if (side * m_yawRate > 0.0f) m_yawRate *= 0.5f;
        // Without this the next Project would derive the offset from the uncorrected position and
        // undo the clamp.
        m_pos = frame.pos + frame.right * m_x;
    }
    m_pos.y = frame.pos.y;
    // Rise over level distance for a unit tangent; the minimum guards the division on a
    // near-vertical one.
    m_slope = frame.tangent.y / std::max(1e-4f, std::sqrt(1.0f - frame.tangent.y * frame.tangent.y));

    m_roll += (std::clamp(-m_yawRate * m_speed * 0.004f, -0.08f, 0.08f) - m_roll) * std::min(1.0f, 8.0f * dt);
    // Distance over radius is the angle turned; the remainder keeps it within one turn.
    m_wheelSpin = std::fmod(m_wheelSpin + m_speed * dt / WHEEL_RADIUS, glm::two_pi<float>());
    return contact;
}

}  // namespace sim
