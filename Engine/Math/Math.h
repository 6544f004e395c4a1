#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

// The world is left-handed: x right, y up, z forward. Angles are degrees; a positive yaw turns +z towards +x.
namespace Engine {

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}
/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from * (1 - t) + to * t;
}

inline float SquaredLength(Vec2 v)
{
    return glm::dot(v, v);
}
inline float SquaredLength(Vec3 v)
{
    return glm::dot(v, v);
}
inline float Length(Vec2 v)
{
    return glm::length(v);
}
inline float Length(Vec3 v)
{
    return glm::length(v);
}
inline float Distance(Vec3 a, Vec3 b)
{
    return Length(b - a);
}
/// The same vector at height 0.
inline Vec3 Flatten(Vec3 v)
{
    return {v.x, 0, v.z};
}

/// Unit length, or zero for a vector no longer than 0.00001.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v)
{
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees)
{
    return AngleAxis(degrees, Axis::Up);
}
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Turns +z to `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// One step of critically damped smoothing that never overshoots. `velocity` is its state between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float delta);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta);

/// A colour as a designer picks it: sRGB components from 0 to 1, straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
}

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 extents; ///< Half the size.

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    /// The boundary counts as inside.
    bool Contains(Vec3 point) const { return SquaredDistance(point) == 0; }
    float SquaredDistance(Vec3 point) const { return SquaredLength(point - glm::clamp(point, Min(), Max())); }
};

/// A rectangle by its bottom left corner and size.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Center() const { return position + size * 0.5f; }
    Vec2 Max() const { return position + size; }
    bool Contains(Vec2 p) const { return p.x >= position.x && p.y >= position.y && p.x < Max().x && p.y < Max().y; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Unit length.
};

}
