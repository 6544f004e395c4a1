/*
 * Supplies ArmorAbility with the name and equipment model of the helmet; its config adds no fields
 * and only chooses which ability to create.
 */
#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ArmorAbility.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// Armour for the head.
class HelmetAbility final : public ArmorAbility {
public:
    HelmetAbility(const AbilityConfig& config, float defence)
        : ArmorAbility(config, defence, "Helmet", EEquipmentModel::Helmet)
    {
    }
};

class HelmetAbilityConfig final : public ArmorAbilityConfig {
public:
    std::unique_ptr<Ability> CreateAbility() const override { return std::make_unique<HelmetAbility>(*this, _defence); }
};

}
