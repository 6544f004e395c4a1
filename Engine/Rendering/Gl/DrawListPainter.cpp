/*
 * Turns a DrawList into OpenGL draw calls. Draw sorts the shapes by depth mode and layer, converts
 * their vertices, joins them into batches, copies their indices so that each batch's lie together,
 * uploads it all and draws batch by batch. Distance field shapes go into larger vertices with a
 * vertex array of their own, but share the index buffer with the rest. The entries tie the steps
 * together: each remembers its shape's batch and first converted vertex, which GatherIndices
 * needs.
 */
#include "Engine/Rendering/Gl/DrawListPainter.h"

#include "Engine/Rendering/Gl/Shaders.h"
#include "Engine/Rendering/Sprite.h"

#include <fmt/core.h>
#include <glm/gtc/packing.hpp>

namespace Engine {
namespace {

/// The largest pictures that share a page, whose levels go down to an eighth. A large picture in the world may be seen
/// from far away, so it gets a texture with all levels. The canvas shrinks the screen's to an eighth at most, and
/// sharing a page spares a software rasteriser a fragment stage for a texture whose size is not a power of two.
constexpr int LargestPackedInWorld = 512;
constexpr int LargestPackedOnScreen = 1024;

/// How far decals are moved towards the camera, which does not move them in the picture. It clears ground layers
/// 0.06 high for a camera that looks down by 30 degrees or more.
constexpr float DecalPull = 0.12f;

// The clamp keeps values within a byte, and the added half makes the truncating conversion round:
// 0.5 becomes 127.5 + 0.5 = 128.
glm::u8vec4 Pack(Color color)
{
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// The low corner, then the high one, in the texture's uv. No point lies in an empty cell.
glm::u16vec4 PackCell(const Rect& cell, const TextureRegion& region)
{
    // The low corner lies at the top of the range and the high one at 0, so no uv can be between
    // them.
    if (cell.size.x <= 0 || cell.size.y <= 0)
        return {0xFFFF, 0xFFFF, 0, 0};
    const Vec2 low = region.uv.position + region.uv.size * cell.position;
    const Vec2 high = region.uv.position + region.uv.size * cell.Max();
    return glm::packUnorm<std::uint16_t>(Vec4(low, high));
}

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

}

// Plain sets both defines to 0, the other fills set one of them to 1. The programs lie in place in
// the array, so a returned reference stays valid when another fill is built.
const Program& DrawListPainter::Programs::For(EFill fill)
{
    std::optional<Program>& program = _fills[fill];
    if (!program) {
        program.emplace(Shaders::Flat,
            fmt::format("#define SPRITE {:d}\n#define DISTANCE_FIELD {:d}\n", fill == Picture, fill == DistanceField));
    }
    return *program;
}

DrawListPainter::DrawListPainter(ESpace space, Programs& programs, FrameStatistics& statistics)
    : _space(space)
    , _programs(programs)
    , _statistics(statistics)
    , _textures(space == ESpace::Screen ? LargestPackedOnScreen : LargestPackedInWorld)
{
    // A vertex array remembers the buffer that was bound when each attribute was set, so each
    // buffer must be bound before its attributes.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetAttribute<Vertex>(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    SetAttribute<Vertex>(3, 4, GL_UNSIGNED_SHORT, true, offsetof(Vertex, style));

    glBindVertexArray(_glyphArray);
    glBindBuffer(GL_ARRAY_BUFFER, _glyphBuffer);
    // The index buffer binding belongs to the vertex array, so the glyph array needs its own to
    // draw from the shared indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr std::size_t own = offsetof(GlyphVertex, vertex);
    SetAttribute<GlyphVertex>(0, 3, GL_FLOAT, false, own + offsetof(Vertex, position));
    SetAttribute<GlyphVertex>(1, 2, GL_FLOAT, false, own + offsetof(Vertex, uv));
    SetAttribute<GlyphVertex>(2, 4, GL_UNSIGNED_BYTE, true, own + offsetof(Vertex, color));
    SetAttribute<GlyphVertex>(3, 4, GL_UNSIGNED_SHORT, true, own + offsetof(Vertex, style));
    // An attribute holds at most four components, so the three cells take locations 4 to 6, and
    // the neighbours' colours below take 8 and 9.
    for (GLuint i = 0; i < 3; ++i)
        SetAttribute<GlyphVertex>(
            4 + i, 4, GL_UNSIGNED_SHORT, true, offsetof(GlyphVertex, cells) + i * sizeof(glm::u16vec4));
    SetAttribute<GlyphVertex>(7, 4, GL_FLOAT, false, offsetof(GlyphVertex, offsets));
    for (GLuint i = 0; i < 2; ++i) {
        SetAttribute<GlyphVertex>(
            8 + i, 4, GL_UNSIGNED_BYTE, true, offsetof(GlyphVertex, neighbourColors) + i * sizeof(glm::u8vec4));
    }
    SetAttribute<GlyphVertex>(10, 4, GL_UNSIGNED_BYTE, true, offsetof(GlyphVertex, outlineColor));
    SetAttribute<GlyphVertex>(11, 4, GL_FLOAT, false, offsetof(GlyphVertex, coats));
}

void DrawListPainter::Draw(const DrawList& list, Vec2 pixelScale)
{
    _entries.clear();
    for (const DrawList::Shape& shape : list.Shapes()) {
        // On the screen the style's depth mode is ignored: all shapes rank as OnTop, which leaves
        // the layer to order them and turns the depth test off.
        const EDepth depth = _space == ESpace::World ? shape.style.depth : EDepth::OnTop;
        // The shape's number breaks ties between equal ranks. The sort is not stable, and without
        // it shapes of one layer could lose the order in which they were added.
        _entries.push_back({{depth, shape.style.layer}, static_cast<std::uint32_t>(_entries.size())});
    }
    std::ranges::sort(_entries);

    _batches.clear();
    _vertices.clear();
    _glyphVertices.clear();
    for (Entry& entry : _entries)
        entry.batch = Join(Prepare(list, entry, pixelScale));
    GatherIndices(list);

    glBindVertexArray(_array);
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
    if (!_glyphVertices.empty())
        Upload(GL_ARRAY_BUFFER, _glyphBuffer, _glyphVertices, GL_STREAM_DRAW);
    for (const Batch& batch : _batches)
        DrawBatch(batch);
    // The last batch may have left the scissor test on, which would clip whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

// The distance field takes precedence over the sprite. Prepare chooses the fill in the same order,
// and the two must agree, or a shape would be drawn with the wrong texture.
TextureRegion DrawListPainter::RegionOf(const DrawStyle& style)
{
    if (style.distanceField)
        return _textures.FindDistanceField(*style.distanceField);
    if (!style.sprite)
        return {};
    return style.repeat ? _textures.FindRepeating(style.sprite->Image()) : _textures.FindSprite(style.sprite->Image());
}

DrawListPainter::Batch DrawListPainter::Prepare(const DrawList& list, Entry& entry, Vec2 pixelScale)
{
    const DrawList::Shape& shape = list.Shapes()[entry.shape];
    const DrawStyle& style = shape.style;
    const TextureRegion region = RegionOf(style);
    const EFill fill = style.distanceField ? DistanceField : style.sprite ? Picture : Plain;
    Batch batch{.state = {fill, region.texture, entry.rank.first != EDepth::OnTop},
        .rank = entry.rank,
        .indexCount = shape.indexCount};
    if (style.clip && _space == ESpace::Screen) {
        // Both corners are rounded rather than the size, so clips that share an edge still do in
        // pixels. From 3 to 7 at a scale of 1.1 gives 3 to 8. A negative size becomes 0, since
        // glScissor rejects it.
        const Vec2i min = glm::round(style.clip->position * pixelScale);
        const Vec2i max = glm::round(style.clip->Max() * pixelScale);
        batch.state.scissor.emplace(min, glm::max(max - min, 0));
    }

    const bool onScreen = _space == ESpace::Screen;
    // The blend mode travels with each vertex instead of in the batch's state, so shapes of both
    // modes can share a batch. Packing clamps each value to 0..1.
    const glm::u16vec4 packedStyle = glm::packUnorm<std::uint16_t>(Vec4(style.edge,
        style.blend == EBlend::Alpha ? 1 : 0, style.depth == EDepth::Decal ? DecalPull : 0, onScreen ? 1 : 0));
    const GlyphVertex piece = fill == DistanceField ? PieceOf(list, shape, region) : GlyphVertex{};
    // Taken before the loop appends, and counted in the array that this fill uses.
    entry.firstVertex = static_cast<std::uint32_t>(fill == DistanceField ? _glyphVertices.size() : _vertices.size());
    for (std::uint32_t i = shape.firstVertex; i < shape.firstVertex + shape.vertexCount; ++i) {
        const DrawVertex& vertex = list.Vertices()[i];
        const Vertex converted{
            vertex.position, region.uv.position + region.uv.size * vertex.uv, Pack(vertex.color), packedStyle};
        if (fill == DistanceField)
            _glyphVertices.emplace_back(piece).vertex = converted;
        else
            _vertices.push_back(converted);
        batch.min = glm::min(batch.min, Vec2(vertex.position));
        batch.max = glm::max(batch.max, Vec2(vertex.position));
    }
    return batch;
}

DrawListPainter::GlyphVertex DrawListPainter::PieceOf(
    const DrawList& list, const DrawList::Shape& shape, const TextureRegion& region)
{
    const TextPiece piece = shape.piece == DrawList::NoPiece ? TextPiece{} : list.Pieces()[shape.piece];
    const auto& [before, after] = piece.neighbours;
    // Offsets and the shadow's drop are distances, so they are scaled by the region's size without
    // adding its position: an offset of 0.4 in a region 0.25 wide becomes 0.1.
    return {.cells = {PackCell(piece.cell, region), PackCell(before.cell, region), PackCell(after.cell, region)},
        .offsets = Vec4(before.offset * region.uv.size, after.offset * region.uv.size),
        .neighbourColors = {Pack(before.color), Pack(after.color)},
        .outlineColor = Pack(piece.outlineColor),
        .coats = {piece.outlineEdge, piece.shadowAlpha, piece.shadowDrop * region.uv.size.y, piece.slope}};
}

// Searches from the newest batch back for one of equal state. Passing a batch means being drawn
// before it, so on the screen the search stops at one whose bounds overlap the shape's, and in the
// world at one of another rank. State is compared first, so an equal batch is joined even if it
// overlaps or differs in rank. Otherwise the shape starts a new batch.
std::uint32_t DrawListPainter::Join(const Batch& shape)
{
    for (auto i = static_cast<std::uint32_t>(_batches.size()); i-- > 0;) {
        Batch& batch = _batches[i];
        if (batch.state == shape.state) {
            batch.min = glm::min(batch.min, shape.min);
            batch.max = glm::max(batch.max, shape.max);
            batch.indexCount += shape.indexCount;
            return i;
        }
        // The comparison is strict, so bounds that only touch do not overlap: for 0..10 and
        // 10..20, 10 < 10 fails.
        const bool overlaps = glm::all(glm::lessThan(glm::max(batch.min, shape.min), glm::min(batch.max, shape.max)));
        if (_space == ESpace::Screen ? overlaps : batch.rank != shape.rank)
            break;
    }
    _batches.push_back(shape);
    return static_cast<std::uint32_t>(_batches.size() - 1);
}

void DrawListPainter::GatherIndices(const DrawList& list)
{
    std::uint32_t total = 0;
    // Gives each batch its place: counts of 6 and 12 start at 0 and 6, with a total of 18. The
    // counts are reset to 0 because the next loop uses them as write positions and brings them
    // back to their full values.
    for (Batch& batch : _batches) {
        batch.firstIndex = total;
        total += std::exchange(batch.indexCount, 0);
    }
    _indices.resize(total);
    for (const Entry& entry : _entries) {
        const DrawList::Shape& shape = list.Shapes()[entry.shape];
        Batch& batch = _batches[entry.batch];
        const std::uint32_t* from = &list.Indices()[shape.firstIndex];
        // Moves indices from the list's numbering to that of the converted vertices. With a first
        // vertex of 8 in the list and 4 here, index 10 becomes 6.
        std::transform(from, from + shape.indexCount, &_indices[batch.firstIndex + batch.indexCount],
            [&](std::uint32_t index) { return index - shape.firstVertex + entry.firstVertex; });
        batch.indexCount += shape.indexCount;
    }
}

// Sets all the state a batch relies on, whatever the batch before it left behind.
void DrawListPainter::DrawBatch(const Batch& batch)
{
    const State& state = batch.state;
    _programs.For(state.fill).Use();
    glBindVertexArray(state.fill == DistanceField ? _glyphArray : _array);
    BindTexture(ETextureUnit::Picture, state.texture);
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_SCISSOR_TEST, state.scissor.has_value());
    if (state.scissor)
        glScissor(state.scissor->x, state.scissor->y, state.scissor->z, state.scissor->w);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
        BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(batch.indexCount / 3);
}

}
