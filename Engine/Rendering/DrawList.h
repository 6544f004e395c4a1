#pragma once

#include "Engine/Math/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Sprite;
class Texture;

enum class EBlend { Alpha, Additive };
constexpr auto EnumNames(EBlend)
{
    return std::array{"Alpha", "Additive"};
}

/// How world-space triangles meet the meshes, in the order in which they are drawn. None of them writes depth.
enum class EDepth {
    Decal,  ///< Lies on the ground, even at y = 0: over all the ground's layers, under whatever stands there.
    Tested, ///< Hidden by what is in front.
    OnTop,
};
constexpr auto EnumNames(EDepth)
{
    return std::array{"Decal", "Tested", "OnTop"};
}

struct DrawVertex {
    Vec3 position; ///< In the world, or in screen pixels from the bottom left with z unused.
    Vec2 uv;       ///< From (0, 0) at the bottom left of the sprite or distance field to (1, 1).
    Color color;
};

/// With neither a sprite nor a distance field, triangles show their vertex colours alone.
struct DrawStyle {
    const Sprite* sprite = nullptr;
    bool repeat = false; ///< Tiles the sprite outside 0..1, at the price of a draw call of its own.

    /// A grey texture that rises towards the inside of a shape, such as a glyph. It must outlive the frame. A quad
    /// added without a TextPiece shows the whole field as one glyph, without outline or shadow.
    const Texture* distanceField = nullptr;
    float edge = 0.5f; ///< The field's value on the shape's edge; less makes it bolder.

    EBlend blend = EBlend::Alpha;
    EDepth depth = EDepth::Tested; ///< World space only.
    int layer = 0;                 ///< Higher is drawn later (in the world: within its depth mode).
    std::optional<Rect> clip;      ///< Screen space only; pixels.
};

/// What a quad over a distance field paints: the glyph under it together with its neighbours, whose outlines and
/// shadows reach into it, as letters over all outlines over all shadows. When the quads of a line of text abut and
/// never overlap, each of its pixels is blended once, and a text that fades looks like itself at full opacity, faded.
struct TextPiece {
    /// A glyph of the field as seen from the quad.
    struct Glyph {
        Rect cell;   ///< In the field's uv; nothing outside it is read. Empty for no glyph.
        Vec2 offset; ///< From the quad's uv to the same point in this glyph.
        Color color; ///< Of its letter. The alpha fades the whole glyph, outline and shadow too.
    };

    Rect cell{{0, 0}, {1, 1}};       ///< Of the quad's own glyph, whose colour is the vertices'.
    std::array<Glyph, 2> neighbours; ///< Before and after it.
    float slope = 0;          ///< How much the field rises across one of its texels; 0 cuts it without smoothing.
    float outlineEdge = 0.5f; ///< The field's value on the outline's edge; the style's `edge` is the letters'.
    Color outlineColor{0, 0, 0, 0};
    float shadowAlpha = 0; ///< The shadow is the outline's shape, in its colour with this alpha, shown where it is not.
    float shadowDrop = 0;  ///< In uv: the shadow at a point is the outline that far up the field.
};

/// Unlit, two-sided, see-through triangles for one frame. Sprites share atlas pages and both blend modes share a
/// draw call, so it is cheap to add many small things.
///
/// On the screen, what is added later covers what was added earlier in its layer. In the world that holds only
/// among sprites, among texts and among plain triangles: use layers to put one kind over another.
class DrawList {
public:
    /// The corners go round the quad.
    void AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners);
    /// A quad about `center` whose sides are twice `right` and twice `up`, showing the whole sprite.
    void AddQuad(const DrawStyle& style, Vec3 center, Vec3 right, Vec3 up, Color color);
    /// Each vertex after the second makes a triangle with the two before it.
    void AddStrip(const DrawStyle& style, std::span<const DrawVertex> vertices);
    /// A quad of text over the style's distance field. The corners' uv are the own glyph's.
    void AddTextPiece(const DrawStyle& style, const std::array<DrawVertex, 4>& corners, const TextPiece& piece);

    static constexpr std::uint32_t NoPiece = ~std::uint32_t{0};

    /// What one call added. Its indices count from the list's first vertex.
    struct Shape {
        DrawStyle style;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::uint32_t piece = NoPiece; ///< Into Pieces().
    };

    std::span<const Shape> Shapes() const { return _shapes; }
    std::span<const TextPiece> Pieces() const { return _pieces; }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    void Clear();

private:
    /// Returns the number of the shape's first vertex.
    std::uint32_t BeginShape(const DrawStyle& style, std::span<const DrawVertex> vertices, std::size_t indexCount);

    std::vector<Shape> _shapes;
    std::vector<TextPiece> _pieces;
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

}
