/*
 * Lists the weapon models with their names, for looking one up from the other.
 */
#pragma once

#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Gameplay::Units::Components {

/// What the player can be seen to hold.
enum class EWeaponModel {
    None,
    Wrench,
    GrenadeLauncher,
    Pistol,
    PumpShotgun,
    AcidSpitter,
    Ak,
    DoubleBarrelShotgun,
    Flamethrower,
    LaserGun
};

// Names must keep the enumerators' order: Pistol is value 3 and entry 3, counted from 0.
constexpr auto EnumNames(EWeaponModel)
{
    return std::array{"None", "Wrench", "GrenadeLauncher", "Pistol", "PumpShotgun", "AcidSpitter", "Ak",
        "DoubleBarrelShotgun", "Flamethrower", "LaserGun"};
}

}
