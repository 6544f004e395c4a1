#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A node's placement relative to its parent.
struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Mat4 Matrix() const;
};

struct ModelNode {
    std::string name;
    int parent = -1; ///< Always before the node itself; -1 for a root.
    int mesh = -1;
    bool skinned = false; ///< The mesh follows its vertices' bones instead of this node.
    NodePose rest;
    Mat4 restMatrix;  ///< To the model's space.
    Mat4 inverseBind; ///< The identity unless the node is a bone.
};

/// How a surface is drawn, told by its material's name.
enum class EMaterial : std::uint8_t {
    Lit,   ///< Outlined when its renderer has an outline.
    Plain, ///< Lit, never outlined.
    Glow,  ///< Unlit.
    Blend, ///< Unlit and see-through.
};

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color{1};                       ///< Linear.
    std::array<std::uint8_t, 2> bones{}; ///< Node indices.
    float firstBoneWeight = 1;
};

/// Triangles of one material. Seen from outside they run counter-clockwise.
struct ModelSurface {
    EMaterial material = EMaterial::Lit;
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
};

struct ModelMesh {
    std::vector<ModelSurface> surfaces;
};

/// The keys of one property of one node: at least one, in ascending time.
struct ModelTrack {
    enum class EProperty { Position, Rotation, Scale };

    int node = 0;
    EProperty property = EProperty::Position;
    bool stepped = false; ///< Holds each key instead of interpolating.
    std::vector<float> times;
    std::vector<Vec4> values; ///< (x, y, z, 0), or a unit rotation's (x, y, z, w).
};

struct ModelClipEvent {
    std::string name;
    float time = 0;
};

struct ModelClip {
    std::string name;
    float length = 0;
    std::vector<ModelTrack> tracks;
    std::vector<ModelClipEvent> events; ///< In ascending time.
};

/// A binary glTF file in the world's left-handed axes: a tree of named nodes, their meshes, and animation clips.
/// Every index in it has been checked.
class Model final : public Asset {
public:
    static constexpr std::string_view Extension = ".glb";
    /// A vertex names its bones in a byte each.
    static constexpr std::size_t MaxPosedNodes = 256;

    static std::unique_ptr<Model> Load(const std::filesystem::path& file);

    Model(std::vector<ModelNode> nodes, std::vector<ModelMesh> meshes, std::vector<ModelClip> clips);

    std::span<const ModelNode> Nodes() const { return _nodes; }
    std::span<const ModelMesh> Meshes() const { return _meshes; }
    std::span<const ModelClip> Clips() const { return _clips; }

    /// The first node of that name, or -1.
    int FindNode(std::string_view name) const;
    /// Null if there is none.
    const ModelClip* FindClip(std::string_view name) const;
    /// Whether `node` is `ancestor` or lies below it.
    bool IsUnder(int node, int ancestor) const;

private:
    std::vector<ModelNode> _nodes;
    std::vector<ModelMesh> _meshes;
    std::vector<ModelClip> _clips;
};

}
