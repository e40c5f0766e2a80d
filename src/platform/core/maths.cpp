/*
 * Parses HTML colours and builds rotations from angles or from a direction.
 */
#include "platform/core/maths.h"

#include <charconv>

namespace platform {

std::optional<Color> ParseHtmlColor(std::string_view zText) {
    if (!zText.starts_with('#')) return std::nullopt;
    zText.remove_prefix(1);
    // Up to four digits means one per channel: "#F80" gives 15/15, 8/15 and 0/15, and alpha keeps
    // the 1 it has from WHITE.
    const size_t digits = zText.size() > 4 ? 2 : 1;
    if (zText.size() != 3 * digits && zText.size() != 4 * digits) return std::nullopt;

    Color color = WHITE;
    for (int channel = 0; !zText.empty(); ++channel, zText.remove_prefix(digits)) {
        unsigned value = 0;
        // Parsing that stops early has met a character that is not a hex digit.
        if (std::from_chars(zText.data(), zText.data() + digits, value, 16).ptr != zText.data() + digits) return {};
        color[channel] = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return color;
}

Quat EulerDegrees(Vec3 zDegrees) {
    const Vec3 angles = glm::radians(zDegrees);
    return glm::angleAxis(angles.y, AXIS_UP) * glm::angleAxis(angles.x, AXIS_RIGHT) *
           glm::angleAxis(angles.z, AXIS_FORWARD);
}

Quat LookRotation(Vec3 zForward, Vec3 zUp) {
    constexpr float TINY = 1e-6f;
    if (glm::length(zForward) < TINY) return {};
    const Vec3 forward = glm::normalize(zForward);
    const Vec3 side = glm::cross(zUp, forward);
    // When zForward runs along zUp the cross product vanishes, and normalizing it would divide by
    // zero.
    const Vec3 right = glm::length(side) < TINY ? AXIS_RIGHT : glm::normalize(side);
    // The columns are where x, y and z end up.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace platform
