/*
 * Describes a capsule as a core line along y with a radius around it.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void CapsuleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Data("radius", _radius);
    fields.Data("height", _height);
    fields.Check(_radius > 0, "radius", "a number above 0");
    fields.Check(_height > 0, "height", "a number above 0");
}

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    MarkStale();
}

Shape CapsuleCollider::ScaledShape(Vec3 scale) const
{
    const float radius = _radius * std::max(scale.x, scale.z);
    // The clamp is for wide scales: radius 0.5 and height 2 at scale (3, 1, 1) give a ball of
    // radius 1.5.
    return {.extents = Axis::Up * std::max(0.0f, _height * scale.y / 2 - radius), .radius = radius};
}

}
