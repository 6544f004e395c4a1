#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// Grows its object from nothing or shrinks it away. Actions: AnimateShow, AnimateHide.
class TransformScaleAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    void AnimateShow() { Animate(0, 1); }
    void AnimateHide() { Animate(1, 0); }

private:
    void Animate(float from, float to);

    float _animationTime = 0;
};

}
