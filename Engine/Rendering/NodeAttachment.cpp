/*
 * Puts an object on a named node of a model. Awake settles the mode: with a fitting ModelPose
 * above, Snap copies the node's current placement on enabling, in LateUpdate and on disabling;
 * otherwise the object gets the node's rest placement once, relative to its parent, and Snap
 * returns early.
 */
#include "Engine/Rendering/NodeAttachment.h"

#include "Engine/Rendering/ModelPose.h"
#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

Quat RotationOf(const Mat4& matrix)
{
    return LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
}

}

void NodeAttachment::Describe(Fields& fields)
{
    fields.Data("model", _model);
    fields.Required("node", _nodeName);
    fields.Check(!_model || _model->FindNode(_nodeName) >= 0, "node", "a node of the model");
}

void NodeAttachment::Awake()
{
    // The search starts at the parent, so a ModelPose on this object itself is not considered.
    SceneObject* parent = Object().Parent();
    ModelPose* pose = parent ? parent->GetComponentInParent<ModelPose>() : nullptr;
    // A pose of another model than the one given leaves _pose empty, which selects the fixed
    // placement below.
    if (pose && (!_model || _model == &pose->GetModel())) {
        _pose = pose;
        _model = &pose->GetModel();
    }
    _node = _model ? _model->FindNode(_nodeName) : -1;
    if (_node < 0)
        throw std::runtime_error(fmt::format("No model above {} has a node {}", Object().Name(), _nodeName));

    if (!_pose) {
        const Mat4& rest = _model->Nodes()[_node].restMatrix;
        Object().SetLocalPosition(rest[3]);
        Object().SetLocalRotation(RotationOf(rest));
    }
}

void NodeAttachment::Snap()
{
    if (!_pose || _node < 0)
        return;
    const Mat4& node = _pose->Matrices()[_node];
    Object().SetPosition(_pose->Object().TransformPoint(node[3]));
    Object().SetRotation(_pose->Rotation() * RotationOf(node));
}

void NodeAttachment::OnEnable()
{
    Snap();
}

void NodeAttachment::LateUpdate()
{
    Snap();
}

void NodeAttachment::OnDisable()
{
    Snap();
}

}
