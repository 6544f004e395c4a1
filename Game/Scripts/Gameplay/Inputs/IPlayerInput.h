#pragma once

#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Inputs {

/// The player's controls, whatever the device. Implemented by components: inject it as a Ref.
class IPlayerInput {
public:
    virtual ~IPlayerInput() = default;

    /// A direction or zero, never a magnitude; two keys give (1, 1).
    virtual Vec2 Movement() const = 0;
    virtual bool IsDropping() const = 0;
    /// Shows or hides the drop control.
    virtual void AllowDroppingItems(bool allow) = 0;
    /// Ends the current joystick gesture.
    virtual void CancelInput() = 0;
};

}
