/*
 * Reads a still model and its groups, checks that they fit together, and keeps the component on
 * the RenderScene's roster while it is enabled, where the Renderer finds it.
 */
#include "Engine/Rendering/Scenery.h"

#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void SceneryGroup::Describe(Fields& fields)
{
    fields.Required("node", node);
    fields.Data("outline", outline.width);
    fields.Data("outlineColor", outline.color);
    fields.Data("outlineAtLowQuality", outlineAtLowQuality);
    fields.Data("castsShadow", castsShadow);
    fields.Data("edgeShade", edgeShade);
}

void Scenery::Describe(Fields& fields)
{
    fields.Required("model", _model);
    fields.Required("groups", _groups);
    fields.Check(_model != nullptr, "model", "a model");
    // Without a model this fails instead of following a null pointer; an empty list of groups
    // passes, as all_of holds for no elements.
    const auto exists = [&](const SceneryGroup& group) { return _model && _model->FindNode(group.node) >= 0; };
    fields.Check(std::ranges::all_of(_groups, exists), "groups", "nodes of the model");
}

void Scenery::OnEnable()
{
    Service<RenderScene>().sceneries.Add(*this);
}

void Scenery::OnDisable()
{
    Service<RenderScene>().sceneries.Remove(*this);
}

}
