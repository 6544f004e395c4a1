#pragma once

#include "Engine/Scene/Component.h"

#include <array>
#include <optional>

namespace Engine {

/// The nine points of a rectangle, then the ways to stretch over it: whole, or along one edge or middle line.
// clang-format off
enum class EAnchor {
    BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight,
    Stretch, StretchBottom, StretchMiddle, StretchTop, StretchLeft, StretchCenter, StretchRight,
};

constexpr auto EnumNames(EAnchor)
{
    return std::array{"BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight",
        "Stretch", "StretchBottom", "StretchMiddle", "StretchTop", "StretchLeft", "StretchCenter", "StretchRight"};
}
// clang-format on

/// Where an anchor lies in a unit square; the middle along an axis that it stretches over.
Vec2 PointOf(EAnchor anchor);

/// Distances inwards from a rectangle's edges. In data: `all`, `[horizontal, vertical]` or
/// `[left, bottom, right, top]`.
struct Margin {
    Vec2 low;  ///< Left and bottom.
    Vec2 high; ///< Right and top.
};

class DataNode;
void ReadValue(const DataNode& node, Margin& value);

/// Places its object inside the parent's rectangle, in canvas units with y up. The object's local position is the
/// pivot, about which its local scale and rotation apply; moving the object moves the anchored position.
/// An object without a RectTransform shares its parent's rectangle.
///
///     RectTransform: {anchor: TopLeft, position: [40, -40], size: [300, 120]}
///     RectTransform: {anchor: StretchTop, margin: [40, 0], size: [0, 200]}
///     RectTransform: {margin: 6}
///
/// Without `anchor` it is centred when it has a `size` and stretched otherwise. `pivot` defaults to the anchor's
/// point; `anchorMin` and `anchorMax` override the preset. Along an axis where the two anchors differ, `margin`
/// counts and `size` does not; elsewhere the reverse.
class RectTransform final : public Component {
public:
    /// The object's own, added (stretched) if it has none.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// As laid out, before scale.
    Vec2 Size() { return LocalRect().size; }
    /// It has no effect along a stretched axis.
    void SetSize(Vec2 size);
    /// About the pivot, in the object's own space.
    Rect LocalRect();

    /// The bounding box in pixels from the screen's bottom left.
    Rect ScreenRect();
    bool ContainsScreenPoint(Vec2 pixel);
    /// A pixel in the object's own space: the local position that a child needs to lie under it.
    Vec2 ScreenToLocal(Vec2 pixel);

private:
    friend class CanvasWalker;
    friend class LayoutGroup;

    void OnEnable() override;

    EAnchor Preset() const;
    void AdoptMove();
    Rect Place(const Rect& parent);
    Rect FreeRect() const;

    std::optional<EAnchor> _anchor;
    std::optional<Vec2> _anchorMin;
    std::optional<Vec2> _anchorMax;
    std::optional<Vec2> _pivot;
    std::optional<Vec2> _size;
    Vec2 _position;
    Margin _margin;
    std::optional<Vec2> _placedAt; ///< The local position last written; any other means the object was moved.
    Ref<SceneObject> _placedUnder;
};

}
