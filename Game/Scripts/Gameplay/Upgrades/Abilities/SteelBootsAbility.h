#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class SteelBootsAbilityConfig final : public AbilityConfig {
public:
    std::unique_ptr<Ability> CreateAbility() const override;
};

/// Boots that lessen the damage from pools and blasts on the ground.
class SteelBootsAbility final : public Ability {
public:
    using Ability::Ability;

    int GetMaxActivations() const override { return 1; }
    void Activate(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;
};

}
