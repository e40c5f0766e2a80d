/*
 * Turns a list of keyframes into a value at any time. The constructor and Add keep the keys
 * sorted, and Evaluate depends on that order for its binary search and for its tests against the
 * first and last key. Tangents matter only to hermite curves, where Smooth can derive them from
 * neighbouring keys.
 */
#include "platform/anim/curve.h"

#include <algorithm>

namespace platform::anim {

Curve::Curve(std::vector<Keyframe> zKeys, eInterpolation zInterpolation)
    : m_keys(std::move(zKeys)), m_interpolation(zInterpolation) {
    // Keys with equal times stay in the order given, which makes a jump: with (0,0), (1,0), (1,5),
    // (2,5), time 1 gives 5.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& zLeft, const Keyframe& zRight) { return zLeft.time < zRight.time; });
}

Curve Curve::Constant(float zValue) { return Curve({{0.0f, zValue}}, eInterpolation::constant); }

Curve Curve::Linear(float zTime0, float zValue0, float zTime1, float zValue1) {
    return Curve({{zTime0, zValue0}, {zTime1, zValue1}}, eInterpolation::linear);
}

// The tangents stay 0, so the curve leaves and arrives flat: from 0 to 1, a quarter of the way in
// time gives about 0.156.
Curve Curve::EaseInOut(float zTime0, float zValue0, float zTime1, float zValue1) {
    return Curve({{zTime0, zValue0}, {zTime1, zValue1}}, eInterpolation::hermite);
}

Curve& Curve::Add(Keyframe zKey) {
    // Finds the place after any keys of the same time, so order of adding decides between equals,
    // as in the constructor.
    const auto after = std::upper_bound(m_keys.begin(), m_keys.end(), zKey.time,
                                        [](float zTime, const Keyframe& zOther) { return zTime < zOther.time; });
    m_keys.insert(after, zKey);
    return *this;
}

// Call it after the last Add, since later keys do not update the slopes. An end key stands in for
// its own missing neighbour. With (0,0), (1,1), (2,4) the slopes are 1, 2 and 3; a lone key gets
// 0.
Curve& Curve::Smooth() {
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const Keyframe& before = m_keys[i == 0 ? i : i - 1];
        const Keyframe& after = m_keys[i + 1 < m_keys.size() ? i + 1 : i];
        const float span = after.time - before.time;
        const float slope = span > 0.0f ? (after.value - before.value) / span : 0.0f;
        m_keys[i].inTangent = m_keys[i].outTangent = slope;
    }
    return *this;
}

float Curve::Evaluate(float zTime) const {
    if (m_keys.empty()) return 0.0f;
    if (zTime <= m_keys.front().time) return m_keys.front().value;
    if (zTime >= m_keys.back().time) return m_keys.back().value;
    // The two tests above leave a time strictly between the ends, so there is a key on either side
    // and both pointers below are valid.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), zTime,
                                       [](float zValue, const Keyframe& zKey) { return zValue < zKey.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f || m_interpolation == eInterpolation::constant) return a.value;
    const float t = (zTime - a.time) / span;
    if (m_interpolation == eInterpolation::linear) return a.value + (b.value - a.value) * t;
    // Cubic Hermite; tangents are slopes per unit of time, so they scale with the span.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inTangent;
}

}  // namespace platform::anim
