/*
 * Flattens chosen nodes of a model into one vertex list and one index list. `Merger` walks the
 * nodes three times, for solid surfaces, outline hulls and blended surfaces, so that each kind
 * forms one unbroken stretch of indices, both for the whole mesh and within it for each node. A
 * still mesh has the rest pose and placement baked into its vertices; a posed one keeps them in
 * the space that bone matrices expect. Bounds are gathered on the way and describe the rest pose
 * in both cases.
 */
#include "Engine/Rendering/MergedMesh.h"

#include <glm/gtc/packing.hpp>

#include <map>

namespace Engine {
namespace {

using EShading = MeshVertex::EShading;

/// Vertices closer than this are one corner of the hull.
constexpr float WeldDistance = 1e-4f;
/// A sharp corner would need a spike to keep the outline's width.
constexpr float MaxHullStretch = 1.4f;

/// The surface's shape without its seams, inside out. Each normal is the move that lifts the faces around it by 1.
ModelSurface MakeHull(const ModelSurface& surface)
{
    ModelSurface hull;
    std::map<std::array<long, 4>, std::uint32_t> corners;
    std::vector<std::uint32_t> cornerOf;
    for (const ModelVertex& vertex : surface.vertices) {
        const Vec3 cell = vertex.position / WeldDistance;
        // The first bone is part of the key, so vertices that follow different first bones stay
        // apart even at the same place. A new corner takes its number from the vertex count before
        // it is added.
        const auto [corner, isNew] = corners.try_emplace(
            {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z), vertex.bones[0]}, hull.vertices.size());
        // The first vertex found at a corner supplies its colour and bones. Its normal is cleared
        // because the faces are summed into it below.
        if (isNew)
            hull.vertices.emplace_back(vertex).normal = {};
        cornerOf.push_back(corner->second);
    }
    // Reading the list backwards flips each triangle's winding: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    for (auto index = surface.indices.rbegin(); index != surface.indices.rend(); ++index)
        hull.indices.push_back(cornerOf[*index]);

    // Weighing faces by their angle at the corner makes the result independent of how they were cut into triangles.
    std::vector<float> angles(hull.vertices.size());
    for (std::size_t i = 0; i < hull.indices.size(); ++i) {
        const auto corner = [&](std::size_t step) -> ModelVertex& {
            // Steps around within the triangle of index i. For i = 5 the triangle starts at 3, so
            // step 1 gives 3 and step 2 gives 4.
            return hull.vertices[hull.indices[i - i % 3 + (i + step) % 3]];
        };
        const Vec3 next = Normalized(corner(1).position - corner(0).position);
        const Vec3 previous = Normalized(corner(2).position - corner(0).position);
        const Vec3 outward = Normalized(glm::cross(next, previous));
        // Rounding can push the dot product just past 1, where acos has no result. The length is 1
        // for a proper triangle, so it matters only for one without area, which welding can
        // produce.
        const float angle = std::acos(std::clamp(glm::dot(next, previous), -1.0f, 1.0f)) * Length(outward);
        corner(0).normal += outward * angle;
        angles[hull.indices[i]] += angle;
    }
    for (std::size_t i = 0; i < angles.size(); ++i) {
        Vec3& normal = hull.vertices[i].normal;
        // Angle sum over vector length is the stretch that lifts the faces by 1. On a flat area it
        // is 1. On a ridge whose two faces' normals are 60 degrees apart it is 360 / 311.8 = 1.15.
        // A cube's corner would need 270 / 155.9 = 1.73 and is cut to 1.4. The lower limit avoids
        // a division by 0 where opposite faces cancel out.
        normal = Normalized(normal) * std::min(angles[i] / std::max(Length(normal), 1e-6f), MaxHullStretch);
    }
    return hull;
}

// A box that grows around points. It starts inside out, so the first point sets both ends, and a
// box that got no point gives default bounds.
struct Extent {
    void Include(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Bounds ToBounds() const { return min.x <= max.x ? Bounds{(min + max) / 2.0f, (max - min) / 2.0f} : Bounds(); }

    Vec3 min{Infinity};
    Vec3 max{-Infinity};
};

// Serves a single `Merge`, which moves the finished mesh out. The model is held by reference and
// must outlive it.
class Merger {
public:
    Merger(const Model& model, const Mat4& placement, bool posed)
        : _model(model)
        , _placement(placement)
        , _posed(posed)
    {
    }

    MergedMesh Merge(std::span<const int> nodes, bool withHull)
    {
        // Sized up front, since the passes below write to pieces and extents by index.
        _mesh.pieces.resize(nodes.size());
        _extents.resize(nodes.size());
        Reserve(nodes);
        AppendRange(nodes, &MeshRanges::solid, [&](std::size_t piece, const ModelSurface& surface) {
            if (surface.material != EMaterial::Blend)
                Append(piece, nodes[piece], surface,
                    surface.material == EMaterial::Glow ? EShading::Unlit : EShading::Lit);
        });
        // The three passes must run in the order of the members of `MeshRanges`. Without a hull
        // this one still runs, and records empty ranges at the right place.
        AppendRange(nodes, &MeshRanges::hull, [&](std::size_t piece, const ModelSurface& surface) {
            if (withHull && surface.material == EMaterial::Lit)
                Append(piece, nodes[piece], HullOf(surface), EShading::Hull);
        });
        AppendRange(nodes, &MeshRanges::blend, [&](std::size_t piece, const ModelSurface& surface) {
            if (surface.material == EMaterial::Blend)
                Append(piece, nodes[piece], surface, EShading::Unlit);
        });

        Extent whole;
        for (std::size_t piece = 0; piece < nodes.size(); ++piece) {
            const Bounds bounds = _mesh.pieces[piece].bounds = _extents[piece].ToBounds();
            whole.Include(bounds.Min());
            whole.Include(bounds.Max());
        }
        _mesh.bounds = whole.ToBounds();
        return std::move(_mesh);
    }

private:
    // `range` picks the same member in each piece and in the whole mesh. If two nodes add 6 and 3
    // indices to an empty list, the pieces get {0, 6} and {6, 3}, and the mesh {0, 9}. Each node
    // must have a mesh, as its mesh number is used unchecked.
    template <class Action>
    void AppendRange(std::span<const int> nodes, IndexRange MeshRanges::* range, Action&& append)
    {
        const auto end = [&] { return static_cast<std::uint32_t>(_mesh.indices.size()); };
        const std::uint32_t first = end();
        for (std::size_t piece = 0; piece < nodes.size(); ++piece) {
            const std::uint32_t pieceFirst = end();
            for (const ModelSurface& surface : _model.Meshes()[_model.Nodes()[nodes[piece]].mesh].surfaces)
                append(piece, surface);
            _mesh.pieces[piece].ranges.*range = {pieceFirst, end() - pieceFirst};
        }
        _mesh.ranges.*range = {first, end() - first};
    }

    /// Room for all but the hull, whose size is known only once it is made.
    void Reserve(std::span<const int> nodes)
    {
        std::size_t vertices = 0, indices = 0;
        for (const int node : nodes) {
            for (const ModelSurface& surface : _model.Meshes()[_model.Nodes()[node].mesh].surfaces) {
                vertices += surface.vertices.size();
                indices += surface.indices.size();
            }
        }
        _mesh.vertices.reserve(vertices);
        _mesh.indices.reserve(indices);
    }

    // Keyed by address, so nodes that share a mesh share the hull made for the first of them.
    // References into a map stay valid as it grows.
    const ModelSurface& HullOf(const ModelSurface& surface)
    {
        const auto [hull, isNew] = _hulls.try_emplace(&surface);
        if (isNew)
            hull->second = MakeHull(surface);
        return hull->second;
    }

    Mat4 RestOfBone(int bone) const
    {
        const ModelNode& node = _model.Nodes()[bone];
        // Read from the right: from bound space into the bone's own, out to the bone's rest pose,
        // then to the placement.
        return _placement * node.restMatrix * node.inverseBind;
    }

    void Append(std::size_t piece, int nodeIndex, const ModelSurface& surface, EShading shading)
    {
        const ModelNode& node = _model.Nodes()[nodeIndex];
        const auto firstVertex = static_cast<std::uint32_t>(_mesh.vertices.size());
        // A posed rigid node is its own bone, whose inverse bind matrix must be undone.
        const Mat4 toBound = node.skinned ? Mat4() : glm::inverse(node.inverseBind);
        Mat4 rest = _placement * node.restMatrix;

        for (const ModelVertex& source : surface.vertices) {
            MeshVertex vertex{.color = glm::packUnorm<std::uint16_t>(source.color), .shading = shading};
            if (node.skinned) {
                // The second bone comes first, so that a weight of 1 gives the first bone alone. A
                // weight of 0.75 blends in a quarter of the second, stored below as 64 of 255.
                rest = Lerp(RestOfBone(source.bones[1]), RestOfBone(source.bones[0]), source.firstBoneWeight);
                vertex.bones = source.bones;
                vertex.secondBoneWeight = glm::packUnorm1x8(1 - source.firstBoneWeight);
            } else {
                // Both bones are the node itself and the second weight stays 0. The number is
                // stored in one byte, so node numbers must stay below 256.
                vertex.bones.fill(static_cast<std::uint8_t>(nodeIndex));
            }
            const Mat4& matrix = _posed ? toBound : rest;
            // The matrix may scale, so the source's length is put back: on a hull it is the
            // stretch of the outline. Packing holds only -1 to 1, hence the half: a move of 1.4 is
            // stored as 0.7.
            const Vec3 direction = Normalized(glm::mat3(matrix) * source.normal) * Length(source.normal);
            vertex.position = matrix * Vec4(source.position, 1);
            vertex.direction = glm::packSnorm<std::int16_t>(Vec4(direction / 2.0f, 0));
            _mesh.vertices.push_back(vertex);
            // A posed vertex is stored in bound space, so its place in the rest pose is worked out
            // separately for the bounds.
            _extents[piece].Include(_posed ? Vec3(rest * Vec4(source.position, 1)) : vertex.position);
        }

        const std::size_t firstIndex = _mesh.indices.size();
        // A surface counts its vertices from 0, the merged list from the start.
        for (std::uint32_t index : surface.indices)
            _mesh.indices.push_back(firstVertex + index);
        // A mirroring matrix turns triangles inside out. Reversing just the indices added here
        // turns them back.
        if (!_posed && glm::determinant(rest) < 0)
            std::reverse(_mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), _mesh.indices.end());
    }

    const Model& _model;
    Mat4 _placement;
    bool _posed;
    MergedMesh _mesh;
    std::vector<Extent> _extents; ///< By piece.
    std::map<const ModelSurface*, ModelSurface> _hulls;
};

}

MergedMesh MergedMesh::Still(const Model& model, std::span<const int> nodes, const Mat4& placement, bool withHull)
{
    return Merger(model, placement, false).Merge(nodes, withHull);
}

MergedMesh MergedMesh::Posed(const Model& model, std::span<const int> nodes)
{
    // The placement is left as identity, since the bones will move the vertices.
    return Merger(model, Mat4(), true).Merge(nodes, true);
}

}
