/*
 * Takes shapes from an object's own space to the screen's draw list and gives them the inherited
 * clip and alpha. Rectangles become quads, and both quads and text pieces get their vertices from
 * CornersOnScreen.
 */
#include "Engine/Ui/Painter.h"

namespace Engine {

namespace {

// Positions and UVs both pass through here, so the shared order is what pairs each corner with its
// own UV.
std::array<Vec2, 4> CornersOf(const Rect& rect)
{
    const Vec2 high = rect.Max();
    return {rect.position, Vec2(high.x, rect.position.y), high, Vec2(rect.position.x, high.y)};
}

}

void Painter::AddQuad(DrawStyle style, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color)
{
    style.clip = _placement.clip;
    _screen.AddQuad(style, CornersOnScreen(corners, uvs, color));
}

void Painter::AddRect(const DrawStyle& style, const Rect& rect, const Rect& uv, Color color)
{
    if (rect.size.x > 0 && rect.size.y > 0 && color.a > 0)
        AddQuad(style, CornersOf(rect), CornersOf(uv), color);
}

void Painter::AddTextPiece(DrawStyle style, const Rect& rect, const Rect& uv, Color color, TextPiece piece)
{
    // A piece also paints parts of its neighbours, so it has to stay while one of them shows, even
    // if its own letter is transparent.
    float shown = color.a * _placement.alpha;
    for (TextPiece::Glyph& neighbour : piece.neighbours) {
        neighbour.color.a *= _placement.alpha;
        if (neighbour.cell.size.x > 0)
            shown = std::max(shown, neighbour.color.a);
    }
    if (rect.size.x > 0 && rect.size.y > 0 && shown > 0) {
        style.clip = _placement.clip;
        // The colour goes in unfaded, because CornersOnScreen applies the alpha; only the
        // neighbours' colours are faded above.
        _screen.AddTextPiece(style, CornersOnScreen(CornersOf(rect), CornersOf(uv), color), piece);
    }
}

std::array<DrawVertex, 4> Painter::CornersOnScreen(
    const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color) const
{
    color.a *= _placement.alpha;
    std::array<DrawVertex, 4> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {Vec3(_placement.toScreen.Point(corners[i]), 0), uvs[i], color};
    return vertices;
}

}
