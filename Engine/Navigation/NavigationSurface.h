#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// Gives its scene a navigation mesh: the flat ground within `bounds` (in world space; height does not matter), less
/// everything within `agentRadius` of a static collider on the `obstacles` layers. A scene has one.
class NavigationSurface final : public Component {
public:
    void Describe(Fields& fields) override;

    const Bounds& Area() const { return _bounds; }
    LayerMask Obstacles() const { return _obstacles; }
    float AgentRadius() const { return _agentRadius; }

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    Bounds _bounds;
    LayerMask _obstacles;
    float _agentRadius = 0.5f;
};

}
