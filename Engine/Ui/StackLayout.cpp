/*
 * Places children one after another along _axis and aligns them across it. With fitContent,
 * LateUpdate runs a layout of its own to learn the block's length and makes that the object's
 * size.
 */
#include "Engine/Ui/StackLayout.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void StackLayout::Describe(Fields& fields)
{
    fields.Data("spacing", _spacing);
    fields.Data("align", _align);
    fields.Data("padding", _padding);
    fields.Data("fitContent", _fitContent);
}

void StackLayout::LateUpdate()
{
    if (!_fitContent)
        return;
    RectTransform& transform = RectTransform::Of(Object());
    Rect rect = transform.LocalRect();
    Apply(rect);
    // Only valid after Apply, whose call to Arrange sets _length.
    rect.size[_axis] = _length;
    transform.SetSize(rect.size);
}

void StackLayout::Arrange(std::span<RectTransform* const> children, Vec2 size)
{
    // There is one gap fewer than children: sizes 50 and 30 with spacing 20 give -20 + 70 + 50 =
    // 100.
    float blockLength = children.empty() ? 0 : -_spacing;
    for (const RectTransform* child : children)
        blockLength += SizeOf(*child)[_axis] + _spacing;
    const Vec2 padding = _padding.low + _padding.high;
    _length = blockLength + padding[_axis];

    // From here on y runs down, as insets do.
    const Vec2 align(PointOf(_align).x, 1 - PointOf(_align).y);
    const Vec2 start(_padding.low.x, _padding.high.y);
    const Vec2 room = size - padding;
    // A block longer than the room overflows by its alignment: 140 in 100, centred, starts 20
    // before the padding's edge.
    float along = start[_axis] + (room[_axis] - blockLength) * align[_axis];
    for (RectTransform* child : children) {
        const Vec2 childSize = SizeOf(*child);
        Vec2 inset = start + (room - childSize) * align;
        inset[_axis] = along;
        PlaceChild(*child, inset, childSize);
        along += childSize[_axis] + _spacing;
    }
}

}
