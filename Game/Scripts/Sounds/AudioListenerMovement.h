#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Sounds {

/// Keeps the audio listener on a target without turning it, so that left and right stay those of the screen.
class AudioListenerMovement final : public Component {
public:
    void SetFollowTarget(Ref<SceneObject> target) { _target = target; }

private:
    void Update() override;

    Ref<SceneObject> _target;
};

}
