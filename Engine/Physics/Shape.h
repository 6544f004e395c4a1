#pragma once

#include "Engine/Math/Math.h"

#include <optional>

namespace Engine {

/// The volume of a collider in the world: every point within `radius` of a core box. A box has no radius, a
/// capsule's core is a line along its y axis, and a sphere's is a point.
struct Shape {
    /// The way out of a shape along the ground.
    struct Clearance {
        float distance = 0; ///< Negative inside.
        Vec3 normal;        ///< Level, outwards.
    };

    Vec3 center;
    Quat rotation;
    Vec3 extents; ///< Half the size of the core.
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    Bounds Enclosure() const;
    /// From a point to the surface; 0 or less inside.
    float DistanceTo(Vec3 point) const;
    /// Measured from the shape's outline as seen from above, so the point's height does not matter.
    Clearance ClearanceOf(Vec3 point) const;
    bool Touches(const Shape& other) const;
    /// How far this shape can go along a unit direction before it touches `other`: 0 if it does already, none if it
    /// does not within `maxDistance`.
    std::optional<float> Sweep(Vec3 direction, float maxDistance, const Shape& other) const;

    /// True for an equal shape, and for a sphere or an upright capsule that has only turned about its y axis.
    bool FillsSameSpaceAs(const Shape& other) const
    {
        const auto isRound = [](const Shape& shape) {
            return shape.extents.x == 0 && shape.extents.z == 0 && shape.rotation.x == 0 && shape.rotation.z == 0;
        };
        return center == other.center && extents == other.extents && radius == other.radius
            && (rotation == other.rotation || (isRound(*this) && isRound(other)));
    }

    bool operator==(const Shape&) const = default;
};

}
