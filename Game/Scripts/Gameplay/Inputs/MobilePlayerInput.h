/*
 * Answers each query straight from the joystick or the button and keeps no input state of its own,
 * so both must be set before the first call.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Inputs/IPlayerInput.h"
#include "Game/Scripts/Gameplay/Inputs/Joystick.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Game::Scripts::Gameplay::Inputs {

/// The controls of a touch screen: the joystick and an interact button.
class MobilePlayerInput final : public Component, public IPlayerInput {
public:
    void Describe(Fields& fields) override;

    Vec2 Movement() const override { return _joystick->InputValue(); }
    // True for the frame of the press alone, so holding the button does not go on dropping.
    bool IsDropping() const override { return _interactButton->WasPressedThisFrame(); }
    void AllowDroppingItems(bool allow) override;
    void CancelInput() override { _joystick->CancelInput(); }

private:
    Ref<Joystick> _joystick;
    Ref<UIButton> _interactButton;
};

}
