/*
 * Works out an object's rectangle from anchors, pivot, margin and size. Place does the arithmetic,
 * writes the pivot's position to the object and remembers it in _placedAt. On the next call
 * AdoptMove compares the two and adds any difference to _position, so code may move either the
 * object or the anchored position. Rectangles and screen points are asked for through
 * CanvasWalker's placement.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/CanvasWalker.h"

namespace Engine {

namespace {

struct AnchorSpan {
    Vec2 min;
    Vec2 max;
};

AnchorSpan SpanOf(EAnchor anchor)
{
    constexpr int PointCount = 9;
    // In the order of EAnchor from Stretch on, as the index is taken straight from the enum's
    // value.
    static constexpr AnchorSpan Stretches[] = {{{0, 0}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 0.5f}, {1, 0.5f}},
        {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{0.5f, 0}, {0.5f, 1}}, {{1, 0}, {1, 1}}};

    const int index = static_cast<int>(anchor);
    if (index >= PointCount)
        return Stretches[index - PointCount];
    // The points run row by row from the bottom: Top is 7, with column 1 and row 2, which gives
    // (0.5, 1).
    const Vec2 point = Vec2(index % 3, index / 3) * 0.5f;
    return {point, point};
}

}

Vec2 PointOf(EAnchor anchor)
{
    const AnchorSpan span = SpanOf(anchor);
    return (span.min + span.max) * 0.5f;
}

void ReadValue(const DataNode& node, Margin& value)
{
    if (node.IsList() && node.Items().size() > 2) {
        Vec4 sides;
        ReadValue(node, sides);
        value = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else {
        // Up to two values serve both ends: [40, 0] means 40 at the left and right and 0 at the
        // bottom and top.
        ReadValue(node, value.low);
        value.high = value.low;
    }
}

RectTransform& RectTransform::Of(SceneObject& object)
{
    auto* transform = object.GetComponent<RectTransform>();
    return transform ? *transform : object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields)
{
    fields.Data("anchor", _anchor);
    fields.Data("anchorMin", _anchorMin);
    fields.Data("anchorMax", _anchorMax);
    fields.Data("pivot", _pivot);
    fields.Data("position", _position);
    fields.Data("size", _size);
    fields.Data("margin", _margin);
}

Vec2 RectTransform::AnchorMin() const
{
    return _anchorMin ? *_anchorMin : SpanOf(Preset()).min;
}

Vec2 RectTransform::AnchorMax() const
{
    return _anchorMax ? *_anchorMax : SpanOf(Preset()).max;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    LocalRect();
}

Vec2 RectTransform::Pivot() const
{
    return _pivot ? *_pivot : PointOf(Preset());
}

void RectTransform::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    LocalRect();
}

Vec2 RectTransform::AnchoredPosition()
{
    // Asked for before the position is read, since it is in placing that a move of the object is
    // added to _position.
    LocalRect();
    return _position;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    _position = position;
    // The new position replaces any move not yet adopted; with _placedAt left in place, AdoptMove
    // could add that move on top.
    _placedAt.reset();
    LocalRect();
}

void RectTransform::SetSize(Vec2 size)
{
    _size = size;
    LocalRect();
}

Rect RectTransform::LocalRect()
{
    return CanvasWalker::PlacementOf(Object()).rect;
}

Rect RectTransform::ScreenRect()
{
    return CanvasWalker::PlacementOf(Object()).ScreenRect();
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel)
{
    return CanvasWalker::PlacementOf(Object()).Contains(pixel);
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel)
{
    return CanvasWalker::PlacementOf(Object()).toScreen.InversePoint(pixel);
}

void RectTransform::OnEnable()
{
    LocalRect();
}

EAnchor RectTransform::Preset() const
{
    // A size set later counts too: without an anchor, SetSize changes the preset from Stretch to
    // Center, and with it the default pivot's source.
    return _anchor.value_or(_size ? EAnchor::Center : EAnchor::Stretch);
}

void RectTransform::AdoptMove()
{
    // Under another parent the old local position belongs to a different rectangle, and the
    // difference would say nothing about a move.
    if (_placedAt && _placedUnder.Get() == Object().Parent())
        _position += Vec2(Object().LocalPosition()) - *_placedAt;
}

Rect RectTransform::Place(const Rect& parent)
{
    AdoptMove();

    const Vec2 min = AnchorMin();
    const Vec2 max = AnchorMax();
    const Vec2 pivot = Pivot();
    Vec2 size = _size.value_or(Vec2(0));
    Vec2 anchor = parent.position + parent.size * min;
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] == max[axis])
            continue;
        const float span = parent.size[axis] * (max[axis] - min[axis]);
        // In a parent 400 wide, anchors 0 and 1 with margins of 40 leave 320. A pivot of 0.5 then
        // lies 40 + 160 = 200 from the left. Margins wider than the span give 0, not a negative
        // size.
        size[axis] = std::max(span - _margin.low[axis] - _margin.high[axis], 0.0f);
        anchor[axis] += _margin.low[axis] + size[axis] * pivot[axis];
    }

    SceneObject& object = Object();
    _placedAt = anchor + _position;
    _placedUnder = object.Parent();
    // Compares x and y only, so an object that is already in place keeps its z, while a write sets
    // it to 0.
    if (Vec2(object.LocalPosition()) != *_placedAt)
        object.SetLocalPosition({*_placedAt, 0});
    // Relative to the pivot: size (300, 120) with pivot (0, 1) starts at (0, -120).
    return {-size * pivot, size};
}

// Needs no parent rectangle: anchors and margin do not stretch it, and the object is not moved.
Rect RectTransform::FreeRect() const
{
    const Vec2 size = _size.value_or(Vec2(0));
    return {-size * Pivot(), size};
}

}
