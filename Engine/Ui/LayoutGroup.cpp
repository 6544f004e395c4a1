/*
 * Collects the active children that have a RectTransform and hands them to Arrange, which places
 * them through PlaceChild.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Ui/RectTransform.h"

namespace Engine {

void LayoutGroup::Apply(const Rect& rect)
{
    _children.clear();
    for (const SceneObject* child : Object().Children()) {
        if (auto* transform = child->GetComponent<RectTransform>(); transform && child->IsActiveSelf())
            _children.push_back(transform);
    }
    Arrange(_children, rect.size);
}

Vec2 LayoutGroup::SizeOf(const RectTransform& child)
{
    return child._size.value_or(Vec2(0));
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 inset, Vec2 size)
{
    child._anchorMin = child._anchorMax = PointOf(EAnchor::TopLeft);
    child._size = size;
    // From the top left corner with y up: inset (10, 20), size (100, 50) and a central pivot give
    // (60, -45).
    child._position = Vec2(inset.x, -inset.y - size.y) + size * child.Pivot();
    // Otherwise AdoptMove could add an earlier move of the child to this new position.
    child._placedAt.reset();
}

}
