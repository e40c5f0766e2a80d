// The core library's own value types, through which geometry passes to and from the driving library.
#pragma once

#include <limits>
#include <string>

#include "platform/core/maths.h"

namespace Tessarine::Core {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;
    static Vector2 Zero() { return {}; }
    static Vector2 From(platform::Vec2 zVector) { return {zVector.x, zVector.y}; }
    bool operator==(const Vector2&) const = default;  // exact, so NaN is never equal
};

struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    static Vector3 From(platform::Vec3 zVector) { return {zVector.x, zVector.y, zVector.z}; }
    platform::Vec3 ToEngine() const { return {X, Y, Z}; }
};

struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;
    static Quaternion From(platform::Quat zRotation) { return {zRotation.x, zRotation.y, zRotation.z, zRotation.w}; }
    platform::Quat ToEngine() const { return platform::Quat(W, X, Y, Z); }  // glm takes w first
};

// Stored row by row: M12 is row 1, column 2.
struct Matrix4x4 {
    float M11 = 1, M12 = 0, M13 = 0, M14 = 0;
    float M21 = 0, M22 = 1, M23 = 0, M24 = 0;
    float M31 = 0, M32 = 0, M33 = 1, M34 = 0;
    float M41 = 0, M42 = 0, M43 = 0, M44 = 1;

    static const Matrix4x4 Identity;
    // The engine keeps columns together; each element keeps its row and column, so the storage order transposes.
    static Matrix4x4 From(const platform::Mat4& zMatrix);
    float At(int zRow, int zColumn) const { return (&M11)[zRow * 4 + zColumn]; }  // both from 0
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    static Color From(platform::Color zColor) { return {zColor.r, zColor.g, zColor.b, zColor.a}; }
    std::string ToString() const;  // "RGBA(1.000, 0.500, 0.000, 1.000)"
};

struct Rect {
    Vector2 min;
    Vector2 max;

    // Empty bounds, which the first point of ExpandBy fills.
    void Init() {
        constexpr float LARGEST = std::numeric_limits<float>::max();
        min = {LARGEST, LARGEST};
        max = {-LARGEST, -LARGEST};
    }
    void ExpandBy(Vector2 zPoint) {
        min = {std::min(min.X, zPoint.X), std::min(min.Y, zPoint.Y)};
        max = {std::max(max.X, zPoint.X), std::max(max.Y, zPoint.Y)};
    }
};

}  // namespace Tessarine::Core
