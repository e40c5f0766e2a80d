// Vectors, rotations and colours. Space is left-handed: x right, y up, z forward.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;   // Quat{} is the identity
using Mat4 = glm::mat4;   // and so is Mat4{}
using Color = glm::vec4;  // red, green, blue and alpha from 0 to 1, not premultiplied

inline constexpr Vec3 AXIS_RIGHT{1, 0, 0};
inline constexpr Vec3 AXIS_UP{0, 1, 0};
inline constexpr Vec3 AXIS_FORWARD{0, 0, 1};

constexpr Color Rgb(uint32_t zHex, float zAlpha = 1.0f) {
    return {(zHex >> 16 & 0xFF) / 255.0f, (zHex >> 8 & 0xFF) / 255.0f, (zHex & 0xFF) / 255.0f, zAlpha};
}
constexpr Color WithAlpha(Color zColor, float zAlpha) { return {zColor.x, zColor.y, zColor.z, zAlpha}; }

inline constexpr Color WHITE = Rgb(0xFFFFFF);
inline constexpr Color BLACK = Rgb(0x000000);
inline constexpr Color CLEAR = Rgb(0x000000, 0.0f);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHtmlColor(std::string_view zText);

constexpr float Clamp01(float zValue) { return std::clamp(zValue, 0.0f, 1.0f); }

// The factor is clamped to 0..1; glm::mix is the unclamped form.
template <class T>
constexpr T Lerp(const T& zFrom, const T& zTo, float zFactor) {
    return zFactor >= 1.0f ? zTo : zFrom + (zTo - zFrom) * std::max(zFactor, 0.0f);
}

// Where zValue lies between the two, clamped to 0..1.
constexpr float InverseLerp(float zFrom, float zTo, float zValue) {
    return zFrom == zTo ? 0.0f : Clamp01((zValue - zFrom) / (zTo - zFrom));
}

// Rolls about z, then pitches about x, then turns about y.
Quat EulerDegrees(Vec3 zDegrees);
// Turns +z to zForward; the identity when that has no length.
Quat LookRotation(Vec3 zForward, Vec3 zUp = AXIS_UP);

}  // namespace platform
