/*
 * Takes the joystick and button as required fields, and shows or hides the button as dropping is
 * allowed.
 */
#include "Game/Scripts/Gameplay/Inputs/MobilePlayerInput.h"

namespace Game::Scripts::Gameplay::Inputs {

void MobilePlayerInput::Describe(Fields& fields)
{
    fields.Required("joystick", _joystick);
    fields.Required("interactButton", _interactButton);
}

void MobilePlayerInput::AllowDroppingItems(bool allow)
{
    _interactButton->Show(allow, false).Detach();
}

}
