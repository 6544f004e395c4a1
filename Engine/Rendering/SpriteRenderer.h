#pragma once

#include "Engine/Rendering/Facing.h"
#include "Engine/Rendering/IDrawable.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// One picture in the world, which grows with its object's scale.
///
///     SpriteRenderer:
///       sprite: Icons/Effects/TargetRing
///       facing: Ground     # in the object's x-z plane with the picture's top towards +z; or Camera
///       size: [2, 2]
///       color: FF4030C0
///       blend: Alpha       # also `layer`, and `onTop: true` to show through meshes
class SpriteRenderer final : public Component, public IDrawable {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawContext& context) override;

    EFacing _facing = EFacing::Ground;
    Vec2 _size{1};
    Color _color;
    bool _onTop = false;
    DrawStyle _style;
};

}
