/*
 * Supplies ArmorAbility with the name and equipment model of the vest, while the config passes on
 * the defence value it inherits and adds no data fields of its own.
 */
#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ArmorAbility.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// Armour for the chest.
class HeavyVestAbility final : public ArmorAbility {
public:
    HeavyVestAbility(const AbilityConfig& config, float defence)
        : ArmorAbility(config, defence, "HeavyVest", EEquipmentModel::Vest)
    {
    }
};

class HeavyVestAbilityConfig final : public ArmorAbilityConfig {
public:
    std::unique_ptr<Ability> CreateAbility() const override
    {
        return std::make_unique<HeavyVestAbility>(*this, _defence);
    }
};

}
