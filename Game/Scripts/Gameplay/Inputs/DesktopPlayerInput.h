#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Inputs/IPlayerInput.h"
#include "Game/Scripts/Gameplay/Inputs/Joystick.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Game::Scripts::Gameplay::Inputs {

/// The controls of a desktop: the joystick under the mouse, the keyboard while that is idle, and a drop button.
class DesktopPlayerInput final : public Component, public IPlayerInput {
public:
    void Describe(Fields& fields) override;

    Vec2 Movement() const override;
    bool IsDropping() const override { return _dropButton->IsPressed(); }
    void AllowDroppingItems(bool allow) override;
    void CancelInput() override { _joystick->CancelInput(); }

private:
    void Awake() override;

    Ref<Joystick> _joystick;
    Ref<UIButton> _dropButton;
    bool _droppingIsAllowed = false;
};

}
