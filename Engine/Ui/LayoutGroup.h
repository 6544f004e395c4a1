#pragma once

#include "Engine/Scene/Component.h"

#include <span>
#include <vector>

namespace Engine {

class RectTransform;

/// Base of the components that place their object's active children (those with a RectTransform), in sibling order.
class LayoutGroup : public Component {
public:
    /// Places the children in `rect`, the object's own.
    void Apply(const Rect& rect);

protected:
    /// Calls PlaceChild for each child. It must not read the children's laid-out rectangles.
    virtual void Arrange(std::span<RectTransform* const> children, Vec2 size) = 0;

    /// The size that the child was given by its data or by SetSize.
    static Vec2 SizeOf(const RectTransform& child);
    /// `inset` runs right and down from the group's top left corner to the child's.
    static void PlaceChild(RectTransform& child, Vec2 inset, Vec2 size);

private:
    std::vector<RectTransform*> _children; ///< Only valid within Apply.
};

}
