/*
 * Holds one guide line: its two ends, its corner buffer and its running fade. Show and Hide share
 * the fade handle, so starting one stops the other.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Game.h"

#include <array>

namespace Engine {
class LineRenderer;
}

namespace Game::Scripts::Gameplay::Effects {

/// One guide line on the ground, which follows its source and its target.
class OnFloorHintRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTargets(Ref<SceneObject> source, Ref<SceneObject> target);
    Task<> Show() { return Fade(0, 1); }
    Task<> Hide() { return Fade(1, 0); }

private:
    void LateUpdate() override;
    Task<> Fade(float from, float to);

    Ref<LineRenderer> _lineRenderer;
    // Room for both ends and up to 23 points between them.
    std::array<Vec3, 25> _corners;
    Ref<SceneObject> _source;
    Ref<SceneObject> _target;
    TweenHandle _fade;
};

}
