#pragma once

#include "Engine/Rendering/Model.h"

#include <glm/gtc/type_precision.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A vertex as the mesh shader takes it.
struct MeshVertex {
    enum class EShading : std::uint8_t { Lit, Unlit, Hull };

    Vec3 position;
    glm::i16vec4 direction; ///< Half the normal; on the hull, half the move for an outline of width 1.
    glm::u16vec4 color;     ///< Linear.
    std::array<std::uint8_t, 2> bones{};
    std::uint8_t secondBoneWeight = 0;
    EShading shading = EShading::Lit;
};

/// A stretch of an index list.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The stretches of an index list, in the order in which they lie in it.
struct MeshRanges {
    IndexRange solid;
    IndexRange hull; ///< The `lit` surfaces welded and turned inside out: grown a little, they are the outline.
    IndexRange blend;
};

/// Several nodes of a model as one list of vertices and one of indices.
struct MergedMesh {
    /// What came from one node.
    struct Piece {
        Bounds bounds;
        MeshRanges ranges;
    };

    /// In their rest pose, moved by `placement`.
    static MergedMesh Still(const Model& model, std::span<const int> nodes, const Mat4& placement, bool withHull);
    /// Each vertex is left to be moved by its bones: a node's matrix times its inverse bind matrix.
    static MergedMesh Posed(const Model& model, std::span<const int> nodes);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    MeshRanges ranges;
    std::vector<Piece> pieces;
    Bounds bounds; ///< Of the rest pose.
};

}
