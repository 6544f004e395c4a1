/*
 * Describes one drawn part of a model and keeps it in the scene's list of meshes while enabled.
 * `Awake` settles which model is used and whether a `ModelPose` moves it, then asks the scene for
 * the part's number, which `OnEnable` depends on. Colours and numbers that change during play are
 * set by property name.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Math/Random.h"
#include "Engine/Rendering/ModelPose.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

bool HasNodes(const Model* model, std::span<const std::string> names)
{
    // Passes without a model, because `Awake` may still take one from a `ModelPose`. An empty list
    // of names passes too.
    return !model || std::ranges::all_of(names, [&](const std::string& name) { return model->FindNode(name) >= 0; });
}

bool HasPivot(const ModelPart& part)
{
    return part.pivot.empty() || HasNodes(part.model, {&part.pivot, 1});
}

}

void MeshRenderer::Describe(Fields& fields)
{
    fields.Data("model", _part.model);
    fields.Data("nodes", _part.nodes);
    fields.Data("except", _part.except);
    fields.Data("pivot", _part.pivot);
    fields.Data("outline", _outline.width);
    fields.Data("outlineColor", _outline.color);
    fields.Data("castsShadow", _castsShadow);
    fields.Data("showsThrough", _showsThrough);
    fields.Data("blobRadius", _blobRadius);
    fields.Data("spin", _spin);
    fields.Data("emission", _emission);
    fields.Data("emissionScale", _emissionScale);
    fields.Data("tint", _tint);
    fields.Data("dither", _dither);
    fields.Check(HasNodes(_part.model, _part.nodes), "nodes", "nodes of the model");
    fields.Check(HasNodes(_part.model, _part.except), "except", "nodes of the model");
    fields.Check(HasPivot(_part), "pivot", "a node of the model");
}

void MeshRenderer::Awake()
{
    ModelPose* pose = Object().GetComponentInParent<ModelPose>();
    if (pose && !_part.model)
        _part.model = &pose->GetModel();
    if (!_part.model)
        throw std::runtime_error(fmt::format("{} has no model to draw", Object().Name()));
    // Repeated from `Describe`, whose checks let any name through while the model was unknown.
    if (!HasNodes(_part.model, _part.nodes) || !HasNodes(_part.model, _part.except) || !HasPivot(_part))
        throw std::runtime_error(fmt::format("{} names a node that {} lacks", Object().Name(), _part.model->Path()));

    // Only a part that shows the pose's own model and has no pivot follows the bones. This must be
    // settled before `NumberOf`, which is given the whole part.
    _part.posed = pose && _part.pivot.empty() && _part.model == &pose->GetModel();
    if (_part.posed)
        _pose = pose;
    _partNumber = Service<RenderScene>().NumberOf(_part);
    // Parts with the same spin start at different angles instead of turning in step.
    if (_spin != 0)
        _spinStart = DecorRandom().Range(0, 360);
}

void MeshRenderer::OnEnable()
{
    // A part with a negative number never joins the list.
    if (_partNumber >= 0)
        Service<RenderScene>().meshes.Add(*this);
}

void MeshRenderer::OnDisable()
{
    // Also reached by a renderer that `OnEnable` left out.
    Service<RenderScene>().meshes.Remove(*this);
}

// Gives a pointer to the member, which the setter applies to its own object. An unknown name
// throws before anything is changed.
Color MeshRenderer::* MeshRenderer::ColorProperty(std::string_view name)
{
    if (name == "_Emission")
        return &MeshRenderer::_emission;
    if (name == "_Tint")
        return &MeshRenderer::_tint;
    throw std::invalid_argument(fmt::format("A mesh has no colour named {}", name));
}

float MeshRenderer::* MeshRenderer::FloatProperty(std::string_view name)
{
    if (name == "_Dither")
        return &MeshRenderer::_dither;
    throw std::invalid_argument(fmt::format("A mesh has no number named {}", name));
}

void MeshRenderer::SetColor(std::string_view property, Color value)
{
    this->*ColorProperty(property) = value;
}

void MeshRenderer::SetFloat(std::string_view property, float value)
{
    this->*FloatProperty(property) = value;
}

}
