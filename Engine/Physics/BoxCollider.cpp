/*
 * Gives a box as half its scaled sides, so a side of 2 at a scale of 3 yields an extent of 3.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields.Data("size", _size);
    fields.Check(_size.x > 0 && _size.y > 0 && _size.z > 0, "size", "three sides above 0");
}

Shape BoxCollider::ScaledShape(Vec3 scale) const
{
    return {.extents = _size * scale * 0.5f};
}

}
