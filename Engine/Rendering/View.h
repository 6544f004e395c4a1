#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

/// A box of the world seen straight along one of its axes: what a camera, or the sun, takes in.
struct View {
    Vec3 position;
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
    Vec2 halfSize{1};
    float nearDistance = 0;
    float farDistance = 1;

    /// Whether a sphere may show, at whatever distance.
    bool Sees(Vec3 center, float radius) const
    {
        const Vec3 offset = center - position;
        return std::abs(glm::dot(offset, right)) <= halfSize.x + radius
            && std::abs(glm::dot(offset, up)) <= halfSize.y + radius;
    }

    /// The same for a box.
    bool Sees(const Bounds& box) const;
    /// From the world to the cube from -1 to 1.
    Mat4 Matrix() const;
};

}
