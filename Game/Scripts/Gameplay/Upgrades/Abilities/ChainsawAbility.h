/*
 * Declares the config that holds the chainsaw template and the ability made from it. The ability
 * carries its own handle to the template, so it needs the config's field just at creation.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Chainsaw;

class ChainsawAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    Template<Chainsaw> _chainsaw;
};

/// Saw blades round the player, one for each stack.
class ChainsawAbility final : public Ability {
public:
    ChainsawAbility(const AbilityConfig& config, Template<Chainsaw> chainsawTemplate);

    // At six stacks the blades stand 360 / 6 = 60 degrees apart.
    int GetMaxActivations() const override { return 6; }
    void Activate(const AbilityContext& context) override;
    void UpdateAbility(const AbilityContext& context) override;
    void OnStackChange(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

private:
    Template<Chainsaw> _chainsawTemplate;
    // Empty until Activate; the other methods test it first.
    Ref<Chainsaw> _chainsawInstance;
};

}
