#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Gameplay::Inputs {

class DesktopPlayerInput;

/// Names the movement keys until the player has steered for a while.
class KeyboardHint final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> HideOnceLearnt();

    Ref<DesktopPlayerInput> _input;
    float _steeringTime = 0; ///< Seconds.
};

}
