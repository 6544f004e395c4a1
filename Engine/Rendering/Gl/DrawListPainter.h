#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Gl/Program.h"
#include "Engine/Rendering/Gl/TextureCache.h"
#include "Engine/Rendering/Renderer.h"

#include <glm/gtc/type_precision.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Engine {

/// Draws a DrawList in few calls: a shape joins an earlier batch of its kind unless that would change what covers
/// what. It has its own atlas, so that the world's sprites lie together and so do the screen's. Text pieces have
/// vertices of their own, which carry what they know of the neighbouring glyphs, so that the others stay small.
class DrawListPainter {
public:
    enum class ESpace { World, Screen };
    enum EFill { Plain, Picture, DistanceField, FillCount };

    /// One for each fill, shared by the painters of both spaces, and built when it is first drawn with.
    class Programs {
    public:
        const Program& For(EFill fill);

    private:
        std::array<std::optional<Program>, FillCount> _fills;
    };

    DrawListPainter(ESpace space, Programs& programs, FrameStatistics& statistics);

    /// `pixelScale` takes clip rectangles to the pixels of the picture being drawn.
    void Draw(const DrawList& list, Vec2 pixelScale = Vec2(1));

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u16vec4 style;
    };

    /// Of a text piece.
    struct GlyphVertex {
        Vertex vertex;
        std::array<glm::u16vec4, 3> cells; ///< The own glyph's, then its neighbours': the low corner, then the high.
        Vec4 offsets;                      ///< To the neighbours' uv.
        std::array<glm::u8vec4, 2> neighbourColors;
        glm::u8vec4 outlineColor;
        Vec4 coats; ///< The outline's edge, the shadow's alpha and drop, and the field's slope.
    };

    /// What the shapes of one draw call have in common.
    struct State {
        EFill fill = Plain;
        GLuint texture = 0;
        bool testsDepth = false;
        std::optional<glm::ivec4> scissor; ///< Position and size.

        bool operator==(const State&) const = default;
    };

    /// The depth mode and the layer.
    using Rank = std::pair<EDepth, int>;

    struct Batch {
        State state;
        Rank rank; ///< Of its first shape.
        Vec2 min{Infinity};
        Vec2 max{-Infinity};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    struct Entry {
        Rank rank;
        std::uint32_t shape = 0;
        std::uint32_t batch = 0;
        std::uint32_t firstVertex = 0; ///< In the vertices of its kind.

        auto operator<=>(const Entry&) const = default;
    };

    TextureRegion RegionOf(const DrawStyle& style);
    /// Converts the shape's vertices and returns a batch of it alone.
    Batch Prepare(const DrawList& list, Entry& entry, Vec2 pixelScale);
    /// What every vertex of the shape's text piece carries besides its own Vertex.
    static GlyphVertex PieceOf(const DrawList& list, const DrawList::Shape& shape, const TextureRegion& region);
    std::uint32_t Join(const Batch& shape);
    void GatherIndices(const DrawList& list);
    void DrawBatch(const Batch& batch);

    ESpace _space;
    Programs& _programs;
    FrameStatistics& _statistics;
    TextureCache _textures;
    GlVertexArray _array;
    GlVertexArray _glyphArray;
    GlBuffer _vertexBuffer;
    GlBuffer _glyphBuffer;
    GlBuffer _indexBuffer;
    std::vector<Entry> _entries;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
    std::vector<GlyphVertex> _glyphVertices;
    std::vector<std::uint32_t> _indices;
};

}
