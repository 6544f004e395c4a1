#pragma once

#include "Engine/Rendering/IDrawable.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// A ribbon that faces the camera along the way its object has lately come, narrowing to nothing at its tail.
///
///     TrailRenderer: {time: 0.15, width: 0.2, startColor: FFE070, endColor: FF800000, sprite: Icons/Effects/Trail,
///                     blend: Additive}
class TrailRenderer final : public Component, public IDrawable {
public:
    void Describe(Fields& fields) override;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

    float _time = 0.2f; ///< Scaled seconds for which a place stays on the trail.
    float _width = 0.2f;
    Color _startColor; ///< At the object.
    Color _endColor = Colors::White.WithAlpha(0);
    DrawStyle _style;

    std::vector<Mark> _marks; ///< Oldest first.
};

}
