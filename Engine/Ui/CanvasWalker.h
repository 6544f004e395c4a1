#pragma once

#include "Engine/Ui/Affine.h"
#include "Engine/Ui/Canvas.h"

#include <optional>

namespace Engine {

/// Where an object of a canvas lies, with all that it inherits from the objects above it.
struct UiPlacement {
    Affine toScreen;
    Rect rect; ///< In the object's own space.
    float alpha = 1;
    bool blocksPointer = true;
    std::optional<Rect> clip; ///< In pixels.

    Rect ScreenRect() const { return toScreen.BoundsOf(rect); }
    bool Contains(Vec2 pixel, float padding = 0) const;
};

/// Lays out the objects of a canvas on the way down its tree. Nothing is cached, so nothing goes stale.
class CanvasWalker {
public:
    /// Lays out the object and its ancestors. A world canvas comes back unprojected.
    static UiPlacement PlacementOf(const SceneObject& object);

    /// Calls `visit(object, placement)` for an object and its active descendants in drawing order, leaving out other
    /// canvases. When it returns false, the object's children are skipped.
    template <class Visit>
    static void Walk(const SceneObject& object, const UiPlacement& placement, Visit&& visit)
    {
        if (!visit(object, placement) || object.Children().empty())
            return;
        ArrangeChildren(object, placement.rect);
        for (const SceneObject* child : object.Children()) {
            if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
                Walk(*child, Descend(placement, *child), visit);
        }
    }

private:
    static UiPlacement RootPlacement(const SceneObject& object, const Canvas* canvas);
    static UiPlacement Descend(const UiPlacement& parent, const SceneObject& child);
    static void ArrangeChildren(const SceneObject& object, const Rect& rect);
};

}
