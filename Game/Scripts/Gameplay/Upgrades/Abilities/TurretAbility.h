/*
 * Ties a configured turret template to an ability that owns the turrets spawned from it. The
 * config is the factory; the ability keeps its own copy of the template handle and spawns from it
 * as stacks arrive.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Turret;

class TurretAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    Template<Turret> _turret;
};

/// Turrets on the car, one for each stack.
class TurretAbility final : public Ability {
public:
    TurretAbility(const AbilityConfig& config, Template<Turret> turretTemplate);

    int GetMaxActivations() const override { return 2; }
    // The first stack needs no path of its own, since OnStackChange spawns up to the current
    // count.
    void Activate(const AbilityContext& context) override { OnStackChange(context); }
    void UpdateAbility(const AbilityContext& context) override;
    void OnStackChange(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

private:
    Template<Turret> _turretTemplate;
    // In spawn order. Its size also picks the next placement.
    std::vector<Ref<Turret>> _turretInstances;
};

}
