#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Integrations::Saves {
class ISaveLoad;
}

namespace Game::Scripts::Gameplay::Inputs {

class DesktopPlayerInput;

/// Names the movement keys until the player has steered for a while, once on each machine.
class KeyboardHint final : public UIElement {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> HideOnceLearnt();

    Integrations::Saves::ISaveLoad* _saveLoad = nullptr;
    Ref<DesktopPlayerInput> _input;
    float _steeringTime = 0; ///< Seconds.
};

}
