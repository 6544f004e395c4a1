/*
 * Reads and checks a sphere's radius and yields a Shape without extents, which sweeps then treat
 * as a moving point.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void SphereCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Data("radius", _radius);
    fields.Check(_radius > 0, "radius", "a number above 0");
}

Shape SphereCollider::ScaledShape(Vec3 scale) const
{
    return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

}
