/*
 * Turns a model's rest pose, as changed by an optional source, into matrices and keeps them until
 * a new source or Invalidate marks them stale.
 */
#include "Engine/Rendering/ModelPose.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void ModelPose::Describe(Fields& fields)
{
    fields.Required("model", _model);
    fields.Check(_model && _model->Nodes().size() <= Model::MaxPosedNodes, "model", "a model of at most 256 nodes");
}

void ModelPose::SetSource(Ref<IPoseSource> source)
{
    _source = source;
    Invalidate();
}

std::span<const Mat4> ModelPose::Matrices()
{
    if (!_isStale)
        return _matrices;

    const std::span<const ModelNode> nodes = _model->Nodes();
    // Shared by all poses to reuse its storage, so a source must not ask a stale pose for its
    // Matrices while sampling.
    static std::vector<NodePose> poses;
    poses.clear();
    for (const ModelNode& node : nodes)
        poses.push_back(node.rest);
    if (_source)
        _source->SamplePose(poses);

    _matrices.resize(nodes.size());
    // Parents come first, so theirs already belongs to this pose.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        _matrices[i] = nodes[i].parent < 0 ? poses[i].Matrix() : _matrices[nodes[i].parent] * poses[i].Matrix();
    _isStale = false;
    return _matrices;
}

}
