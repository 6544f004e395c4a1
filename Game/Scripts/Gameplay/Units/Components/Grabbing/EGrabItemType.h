#pragma once

#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Gameplay::Units::Components::Grabbing {

/// The car parts that can be carried. Saves hold these numbers.
enum class EGrabItemType { Engine = 0, Door = 1, Wheel = 2, Gas = 3, Hood = 4 };

constexpr auto EnumNames(EGrabItemType)
{
    return std::array{"Engine", "Door", "Wheel", "Gas", "Hood"};
}

}
