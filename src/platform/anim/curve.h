// Keyframed curves: values over time, eased between keys by their tangents, straight, or held.
#pragma once

#include <vector>

namespace platform::anim {

enum class eInterpolation { hermite, linear, constant };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value units per time unit
    float outTangent = 0.0f;  // slope leaving it
};

// Before the first key and after the last the curve holds their values.
class Curve {
public:
    Curve() = default;
    Curve(std::vector<Keyframe> zKeys, eInterpolation zInterpolation = eInterpolation::hermite);

    // Common shapes over 0..1.
    static Curve Constant(float zValue);
    static Curve Linear(float zTime0, float zValue0, float zTime1, float zValue1);
    static Curve EaseInOut(float zTime0, float zValue0, float zTime1, float zValue1);

    // Keys are kept in time order.
    Curve& Add(Keyframe zKey);
    Curve& Add(float zTime, float zValue) { return Add(Keyframe{zTime, zValue}); }
    // Sets every key's tangents to the slope between its neighbours, for a smooth pass through them.
    Curve& Smooth();

    float Evaluate(float zTime) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    float Length() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
    eInterpolation Interpolation() const { return m_interpolation; }

private:
    std::vector<Keyframe> m_keys;
    eInterpolation m_interpolation = eInterpolation::hermite;
};

}  // namespace platform::anim
