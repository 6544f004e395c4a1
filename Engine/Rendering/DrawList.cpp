/*
 * Gathers a frame's shapes into shared vertex and index arrays, where each shape records the
 * ranges that belong to it. Adding a shape goes through BeginShape, which stores the vertices and
 * the record, after which the caller appends the indices it announced.
 */
#include "Engine/Rendering/DrawList.h"

namespace Engine {

void DrawList::AddQuad(const DrawStyle& style, const std::array<DrawVertex, 4>& corners)
{
    static constexpr std::array<std::uint32_t, 6> Indices{0, 1, 2, 0, 2, 3};
    const std::uint32_t first = BeginShape(style, corners, Indices.size());
    for (std::uint32_t index : Indices)
        _indices.push_back(first + index);
}

void DrawList::AddTextPiece(const DrawStyle& style, const std::array<DrawVertex, 4>& corners, const TextPiece& piece)
{
    AddQuad(style, corners);
    // AddQuad has just pushed this quad's shape, so it is the last one. The size is read before
    // the push and is thus the new piece's number.
    _shapes.back().piece = static_cast<std::uint32_t>(_pieces.size());
    _pieces.push_back(piece);
}

void DrawList::AddQuad(const DrawStyle& style, Vec3 center, Vec3 right, Vec3 up, Color color)
{
    AddQuad(style,
        {{{center - right - up, {0, 0}, color}, {center + right - up, {1, 0}, color},
            {center + right + up, {1, 1}, color}, {center - right + up, {0, 1}, color}}});
}

void DrawList::AddStrip(const DrawStyle& style, std::span<const DrawVertex> vertices)
{
    // Fewer than three vertices add no shape, and the unsigned subtraction below cannot wrap. Five
    // vertices give (5 - 2) * 3 = 9 indices.
    if (vertices.size() < 3)
        return;
    const std::uint32_t first = BeginShape(style, vertices, (vertices.size() - 2) * 3);
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last)
        _indices.insert(_indices.end(), {last - 2, last - 1, last});
}

void DrawList::Clear()
{
    _shapes.clear();
    _pieces.clear();
    _vertices.clear();
    _indices.clear();
}

// Must run before the caller appends indices, because the shape's first index is the present end
// of the index array.
std::uint32_t DrawList::BeginShape(const DrawStyle& style, std::span<const DrawVertex> vertices, std::size_t indexCount)
{
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _shapes.push_back({style, first, static_cast<std::uint32_t>(vertices.size()),
        static_cast<std::uint32_t>(_indices.size()), static_cast<std::uint32_t>(indexCount)});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return first;
}

}
