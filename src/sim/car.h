// The player's car: a one-finger arcade model with heading, slip and weight, driven over the road's frame.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "sim/road.h"

namespace sim {

struct CarStats {
    float engine = 0.0f, tyres = 0.0f, weight = 0.0f, nitrous = 0.0f;  // upgrade levels 0..1
    float TopSpeed() const;                                            // m/s
};

// What drives the car this step.
struct CarControl {
    bool throttle = false;
    float steer = 0.0f;  // -1 full left .. 1 full right
    bool brake = false;  // disabled control or crashed: stop and keep to the road
    bool allowDrift = true;
    float floorSpeed = tuning::COAST_FLOOR;  // released, the car slows to this
    float boost = 1.0f;                      // nitrous multiplies top speed and pull
};

// What happened against the barriers this step.
struct WallContact {
    bool touched = false;
    bool hard = false;  // a steep hit, not a scrape
    glm::vec3 point{0.0f};
};

class Car {
public:
    void Place(const Road& zRoad, float zM, float zX, float zSpeed);
    WallContact Step(const Road& zRoad, const CarStats& zStats, const CarControl& zControl);
    void Slow(float zKeep) { m_speed *= zKeep; }
    void Nudge(float zDX);  // pushed sideways by a contact, metres
    void EndDrift() { m_drifting = false; }

    float RoadM() const { return m_roadM; }
    float Lateral() const { return m_x; }  // metres right of the road's stored centre line
    float Speed() const { return m_speed; }
    float Heading() const { return m_heading; }
    float Course() const { return m_course; }
    float Slip() const { return m_heading - m_course; }
    float YawRate() const { return m_yawRate; }
    bool Drifting() const { return m_drifting; }
    bool InSlowZone() const { return m_slowZone; }
    glm::vec3 Position() const { return m_pos; }
    glm::quat Rotation() const;
    float BodyRoll() const { return m_roll; }  // radians, leaning out of a turn
    float WheelSpin() const { return m_wheelSpin; }

private:
    void Project(const Road& zRoad);
    void Interval(const RoadFrame& zFrame, float& oLow, float& oHigh) const;

    glm::vec3 m_pos{0.0f};
    float m_roadM = 0.0f, m_x = 0.0f;
    float m_heading = 0.0f, m_course = 0.0f, m_yawRate = 0.0f;  // radians from +z, rad/s
    float m_speed = 0.0f;
    float m_slope = 0.0f, m_roll = 0.0f, m_wheelSpin = 0.0f;
    bool m_drifting = false, m_slowZone = false;
};

}  // namespace sim
