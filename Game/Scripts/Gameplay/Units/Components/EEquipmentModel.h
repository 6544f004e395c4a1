#pragma once

#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Gameplay::Units::Components {

/// What the player can be seen to wear.
enum class EEquipmentModel { Helmet, Vest, Boots };

constexpr auto EnumNames(EEquipmentModel)
{
    return std::array{"Helmet", "Vest", "Boots"};
}

}
