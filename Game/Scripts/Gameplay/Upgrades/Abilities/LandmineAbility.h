/*
 * Declares the landmine ability and the config that supplies its mine template. The ability keeps
 * a countdown and a list of laid mines, and reads its stacks only when it sets the next interval.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class Landmine;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class LandmineAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    Template<Landmine> _landmine;
};

/// Drops mines where the player stands in combat, more often with each stack.
class LandmineAbility final : public Ability {
public:
    LandmineAbility(const AbilityConfig& config, Template<Landmine> landmineTemplate);

    int GetMaxActivations() const override { return 3; }
    void Activate(const AbilityContext& context) override;
    void UpdateAbility(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

private:
    Template<Landmine> _landmineTemplate;
    // Seconds left. It falls below 0 while a due mine waits for combat.
    float _timeUntilNextLandmine = 0;
    // May hold references to mines that no longer exist, so test each before use.
    std::vector<Ref<Landmine>> _landmineInstances;
};

}
