#pragma once

#include "Engine/Rendering/Roster.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <optional>

namespace Engine {

enum class ECanvasSpace { Screen, World };

constexpr auto EnumNames(ECanvasSpace)
{
    return std::array{"Screen", "World"};
}

/// The root of a tree of graphics, drawn parents first and in sibling order.
///
/// A screen canvas covers the window. It is 1080 units wide on a phone (1080 x 1920 at 9:16) and never smaller than
/// MinimumSize. Under another canvas it only gives its tree a sort order of its own.
///
/// A world canvas hangs at its object's position, faces the camera and takes the object's scale; its size is that of
/// its RectTransform. It is drawn over the world and under all screen canvases, and takes no pointer.
///
///     Canvas: {sortOrder: 100}
///     Canvas: {space: World}
class Canvas final : public Component, public RosterMember<Canvas> {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};
    static constexpr Vec2 MinimumSize{1080, 1600};

    void Describe(Fields& fields) override;

    bool IsInWorld() const { return _space == ECanvasSpace::World; }
    /// In the world, or under no other canvas.
    bool IsRoot() const;
    /// Higher is drawn later and hit first; among equals, the one enabled last.
    int SortOrder() const { return _sortOrder; }

    /// Pixels to a unit of a screen canvas.
    float ScaleFactor() const;
    /// Scales by the reference width (0), height (1) or a blend of them instead of fitting MinimumSize.
    void SetMatch(float widthOrHeight) { _match = widthOrHeight; }
    /// World units to a unit of a world canvas. By default things look as large as on a phone's screen canvas.
    float WorldScale() const { return _worldScale; }

private:
    void OnEnable() override;
    void OnDisable() override;

    ECanvasSpace _space = ECanvasSpace::Screen;
    int _sortOrder = 0;
    std::optional<float> _match;
    float _worldScale = 0.012f;
};

}
