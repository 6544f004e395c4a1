#include "Game/Scripts/Gameplay/Inputs/MobilePlayerInput.h"

namespace Game::Scripts::Gameplay::Inputs {

void MobilePlayerInput::Describe(Fields& fields)
{
    fields.Required("joystick", _joystick);
    fields.Required("interactButton", _interactButton);
}

void MobilePlayerInput::AllowDroppingItems(bool allow)
{
    // This is called every frame, and an animation that restarted so often would never get anywhere.
    if (std::exchange(_droppingIsAllowed, allow) == allow)
        return;
    _interactButton->CancelAnimations();
    _interactButton->Show(allow, false).Detach();
}

void MobilePlayerInput::Awake()
{
    _interactButton->Object().SetActive(false);
}

}
