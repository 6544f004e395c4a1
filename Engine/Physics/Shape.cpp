/*
 * Answers distance and contact queries on rounded boxes by measuring between the core boxes and
 * taking the radii off the result. Sweep has two paths. If either shape is a sphere, SweepSphere
 * reduces the question to a point against a box in the target's own frame; otherwise GapBetween
 * asks Bullet for the gap between two turned cores. Both can end in Approach, which moves forward
 * until the gap is no longer than the two radii together.
 */
#include "Engine/Physics/Shape.h"

#include "Engine/Physics/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {

namespace {

constexpr float Tolerance = 1e-4f;

/// From the nearest point of one core to that of another; zero when they meet.
using Gap = Vec3;

// The conjugate undoes a rotation only if the quaternion has unit length.
Vec3 ToLocal(const Shape& shape, Vec3 point)
{
    return glm::conjugate(shape.rotation) * (point - shape.center);
}

// Zero inside the box. With extents of 1, the point (3, 0, 0) gives (-2, 0, 0).
Gap GapToBox(Vec3 point, Vec3 extents)
{
    return glm::clamp(point, -extents, extents) - point;
}

bool IsSphere(const Shape& shape)
{
    return shape.extents == Vec3(0);
}

/// A Bullet box without a margin, whose sides may be 0.
struct Core : btBoxShape {
    explicit Core(Vec3 extents)
        : btBoxShape({1, 1, 1})
    {
        // Bullet's setMargin also rewrites the stored dimensions to keep the outer size, so the
        // extents must be set after it.
        setMargin(0);
        setImplicitShapeDimensions(ToBullet(extents));
    }
};

Gap GapBetween(const Shape& from, Vec3 shift, const Shape& to)
{
    const Core first(from.extents);
    const Core second(to.extents);
    // Both cores are placed relative to the moved centre of `from`, which is the origin here.
    const Vec3 offset = to.center - from.center - shift;
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(
        &first, ToBullet({}, from.rotation), &second, ToBullet(offset, to.rotation), ToBullet(offset), result);
    return apart ? FromBullet(result.witnesses[1] - result.witnesses[0]) : Gap();
}

/// Newton's method. The distance between convex shapes is convex along a line, so it never oversteps a contact.
template <class GapAt>
std::optional<float> Approach(float travelled, float maxDistance, Vec3 direction, float radius, GapAt gapAt)
{
    constexpr int MaxRounds = 24;
    for (int round = 0; round < MaxRounds && travelled <= maxDistance; ++round) {
        const Gap gap = gapAt(travelled);
        const float length = Length(gap);
        // The radius is not negative, so this also returns before a length of zero could divide
        // below.
        if (length - radius < Tolerance)
            return travelled;
        // The gap lost per unit travelled. With 3 left to close and a closing of 0.6, the next
        // guess is 5 further on.
        const float closing = glm::dot(gap, direction) / length;
        // A convex distance that has stopped shrinking will not shrink again, so this is a miss.
        if (closing <= 0)
            break;
        travelled += (length - radius) / closing;
    }
    return std::nullopt;
}

std::optional<float> EnterBox(Vec3 origin, Vec3 direction, float maxDistance, Vec3 extents)
{
    // Starting from 0 makes an origin inside the box enter at once.
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces: the origin is between them for the whole way or never, and
        // the division below would fail.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > extents[axis])
                return std::nullopt;
            continue;
        }
        const float low = (-extents[axis] - origin[axis]) / direction[axis];
        const float high = (extents[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> SweepSphere(const Shape& sphere, Vec3 worldDirection, float maxDistance, const Shape& target)
{
    const Vec3 origin = ToLocal(target, sphere.center);
    const Vec3 direction = glm::conjugate(target.rotation) * worldDirection;
    const float radius = sphere.radius + target.radius;
    // The grown box holds the whole rounded target, so missing it is a miss, and entering it is
    // never later than contact. With extents and radius 1 its corner (2, 2, 0) is still 1.41 from
    // the core, which Approach has to close.
    const std::optional<float> entry = EnterBox(origin, direction, maxDistance, target.extents + radius);
    if (!entry || radius == 0)
        return entry;
    return Approach(*entry, maxDistance, direction, radius,
        [&](float travelled) { return GapToBox(origin + direction * travelled, target.extents); });
}

}

Bounds Shape::Enclosure() const
{
    // A turned box reaches as far along a world axis as its three sides together: extents of 1
    // turned by 45 degrees about y reach 0.71 + 0.71 = 1.41 along x.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {
        center, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius};
}

float Shape::DistanceTo(Vec3 point) const
{
    // Anywhere inside the core this is exactly minus the radius, however deep the point lies.
    return Length(GapToBox(ToLocal(*this, point), extents)) - radius;
}

Shape::Clearance Shape::ClearanceOf(Vec3 point) const
{
    const Vec3 local = ToLocal(*this, {point.x, center.y, point.z});
    const Vec3 outwards = Flatten(rotation * -GapToBox(local, extents));
    if (const float distance = Length(outwards); distance > Tolerance)
        return {distance - radius, outwards / distance};

    // Inside the core: leave by the nearest face that is more of a side than a top.
    constexpr float LeastSlope = 0.5f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Clearance nearest{-Infinity, Axis::Right};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 side = Flatten(axes[axis]);
        const float slope = Length(side);
        // Also skips the level faces of an upright box, whose slope of 0 would divide below. Three
        // perpendicular axes cannot all be this steep, so one is always left.
        if (slope < LeastSlope)
            continue;
        // Depth is measured square to the face, the way out along the ground: 0.4 deep at a slope
        // of 0.8 is 0.5 to go.
        const float distance = (std::abs(local[axis]) - extents[axis]) / slope - radius;
        if (distance > nearest.distance)
            nearest = {distance, side * std::copysign(1 / slope, local[axis])};
    }
    return nearest;
}

bool Shape::Touches(const Shape& other) const
{
    // Over no distance the direction has no effect, and only an existing contact is found.
    return Sweep(Axis::Forward, 0, other).has_value();
}

std::optional<float> Shape::Sweep(Vec3 direction, float maxDistance, const Shape& other) const
{
    if (IsSphere(*this))
        return SweepSphere(*this, direction, maxDistance, other);
    // Only relative movement counts, so the other shape may make the move backwards instead.
    if (IsSphere(other))
        return SweepSphere(other, -direction, maxDistance, *this);
    return Approach(0, maxDistance, direction, radius + other.radius,
        [&](float travelled) { return GapBetween(*this, direction * travelled, other); });
}

}
