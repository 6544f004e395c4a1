#pragma once

#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/Roster.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <vector>

namespace Engine {

class Model;

/// How the nodes below one node of a scenery model are drawn.
struct SceneryGroup {
    void Describe(Fields& fields);

    std::string node;
    Outline outline;
    bool outlineAtLowQuality = true;
    bool castsShadow = false;
    float edgeShade = 1; ///< How much of the cool darkening towards the picture's edges it takes.
};

/// Draws a big, still model at its object: each group is merged into one mesh, of which only the nodes in sight are
/// drawn. Nodes in no group are not drawn.
///
///     Scenery:
///       model: Models/World/Clearing
///       groups:
///         - {node: Ground}
///         - {node: Trees, castsShadow: true, outline: 0.022, outlineColor: 0B2630, outlineAtLowQuality: false}
class Scenery final : public Component, public RosterMember<Scenery> {
public:
    void Describe(Fields& fields) override;

    const Model& GetModel() const { return *_model; }
    const std::vector<SceneryGroup>& Groups() const { return _groups; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const Model* _model = nullptr;
    std::vector<SceneryGroup> _groups;
};

}
