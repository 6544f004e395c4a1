/*
 * Reads a desktop player's direction from the joystick first and the keyboard second, and shows or
 * hides the drop button as dropping is allowed or not.
 */
#include "Game/Scripts/Gameplay/Inputs/DesktopPlayerInput.h"

#include "Engine/Input/Input.h"

namespace Game::Scripts::Gameplay::Inputs {

void DesktopPlayerInput::Describe(Fields& fields)
{
    fields.Required("joystick", _joystick);
    fields.Required("dropButton", _dropButton);
}

Vec2 DesktopPlayerInput::Movement() const
{
    if (_joystick->InputValue() != Vec2())
        return _joystick->InputValue();
    const Input& input = Service<Input>();
    return {input.RawAxis("Horizontal"), input.RawAxis("Vertical")};
}

void DesktopPlayerInput::AllowDroppingItems(bool allow)
{
    // Repeated calls with the same value stop here, so they do not restart the animation.
    if (std::exchange(_droppingIsAllowed, allow) == allow)
        return;
    _dropButton->CancelAnimations();
    _dropButton->Show(allow, false).Detach();
}

void DesktopPlayerInput::Awake()
{
    _dropButton->Object().SetActive(false);
}

}
