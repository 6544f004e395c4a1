#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Ui/CanvasWalker.h"

namespace Engine {

/// Adds a graphic's shapes to the screen, from its object's own space and with the alpha and clip that it inherits.
class Painter {
public:
    Painter(DrawList& screen, const UiPlacement& placement)
        : _screen(screen)
        , _placement(placement)
    {
    }

    float Alpha() const { return _placement.alpha; }

    /// The corners go round the quad.
    void AddQuad(DrawStyle style, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);
    void AddRect(const DrawStyle& style, const Rect& rect, const Rect& uv, Color color);
    /// The neighbours' colours fade with the alpha too.
    void AddTextPiece(DrawStyle style, const Rect& rect, const Rect& uv, Color color, TextPiece piece);

private:
    std::array<DrawVertex, 4> CornersOnScreen(
        const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color) const;

    DrawList& _screen;
    const UiPlacement& _placement;
};

}
