/*
 * Implements comparison, rotation and smoothing on top of GLM. The three smoothing overloads share
 * one template, whose only state is the velocity that the caller keeps from step to step.
 */
#include "Engine/Math/Math.h"

namespace Engine {

bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor matters at zero: the comparison is strict, so without it two zeros would not be
    // equal.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat Euler(Vec3 degrees)
{
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Right less its part along z cannot vanish when z is steep, nor can Up crossed with z when it
    // is not.
    if (x == Vec3()) // Looking straight along `up`: any roll will do.
        x = Normalized(std::abs(z.y) > 0.5f ? Axis::Right - z * z.x : glm::cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat a, Quat b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, slerp goes a third of the way.
    return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

namespace {

template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float delta)
{
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * delta;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const T offset = current - target;
    const T travel = (velocity + omega * offset) * delta;
    velocity = (velocity - omega * travel) * decay;
    const T result = target + (offset + travel) * decay;
    // A positive product means that the step has passed the target: from 0 towards 10, a result of
    // 11 gives 10 * 1. It then lands on the target and stops.
    if (glm::dot(target - current, result - target) <= 0)
        return result;
    velocity = T();
    return target;
}

}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta)
{
    return Damp(current, target, velocity, smoothTime, delta);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float delta)
{
    return Damp(current, target, velocity, smoothTime, delta);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta)
{
    return Damp(current, target, velocity, smoothTime, delta);
}

}
