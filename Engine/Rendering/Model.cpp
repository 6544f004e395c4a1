/*
 * Loads a node tree with its meshes and clips from a glTF file, works out the rest matrices once
 * on construction, and searches nodes and clips by name, one after another.
 */
#include "Engine/Rendering/Model.h"

#include "Engine/Core/Files.h"
#include "Engine/Rendering/GltfImport.h"

#include <algorithm>

namespace Engine {

Mat4 NodePose::Matrix() const
{
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling the rotation's columns gives translation * rotation * scale directly: a point is
    // scaled first, then turned, then moved.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

std::unique_ptr<Model> Model::Load(const std::filesystem::path& file)
{
    return ImportGltf(ReadFile(file));
}

Model::Model(std::vector<ModelNode> nodes, std::vector<ModelMesh> meshes, std::vector<ModelClip> clips)
    : _nodes(std::move(nodes))
    , _meshes(std::move(meshes))
    , _clips(std::move(clips))
{
    // One forward pass is enough because a parent comes before its children, so its restMatrix is
    // already final here.
    for (ModelNode& node : _nodes)
        node.restMatrix = node.parent < 0 ? node.rest.Matrix() : _nodes[node.parent].restMatrix * node.rest.Matrix();
}

int Model::FindNode(std::string_view name) const
{
    const auto found = std::ranges::find(_nodes, name, &ModelNode::name);
    return found == _nodes.end() ? -1 : static_cast<int>(found - _nodes.begin());
}

const ModelClip* Model::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(_clips, name, &ModelClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

bool Model::IsUnder(int node, int ancestor) const
{
    // The climb stops at the ancestor or runs past a root to -1; a negative node gives false at
    // once.
    while (node >= 0 && node != ancestor)
        node = _nodes[node].parent;
    return node >= 0;
}

}
