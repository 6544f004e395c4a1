#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Utils/UserInterface/AnimationDescription.h"

namespace Game::Scripts::Utils::UserInterface {

/// Show and hide tweens that many elements share, so that they all move alike.
class UIAnimationPreset final : public Config {
public:
    void Describe(Fields& fields) override;

    AnimationDescription<Vec3> Scale;
    AnimationDescription<float> Alpha;
};

}
