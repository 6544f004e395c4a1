/*
 * Declares a data asset that lists weapon configs by pointer; the weapon configs themselves are
 * not owned here.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class WeaponConfig;
}

namespace Game::Scripts::Gameplay::Upgrades {

/// All of the player's guns.
class WeaponsConfig final : public Config {
public:
    void Describe(Fields& fields) override;

    std::vector<const WeaponConfig*> WeaponConfigPool;
};

}
