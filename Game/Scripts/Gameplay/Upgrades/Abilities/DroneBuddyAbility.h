/*
 * Declares the drone ability and the config that builds it. The config reads the drone template
 * from data and hands it to each ability it creates, which then owns the list of spawned drones.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class DroneBuddy;

class DroneBuddyAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    Template<DroneBuddy> _droneBuddy;
};

/// Armed drones beside the player, one for each stack.
class DroneBuddyAbility final : public Ability {
public:
    DroneBuddyAbility(const AbilityConfig& config, Template<DroneBuddy> droneBuddyTemplate);

    int GetMaxActivations() const override { return 3; }
    // The first grant is the same top-up as a later one, so Stacks must be set before this call.
    void Activate(const AbilityContext& context) override { OnStackChange(context); }
    void UpdateAbility(const AbilityContext& context) override;
    void OnStackChange(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

private:
    Template<DroneBuddy> _droneBuddyTemplate;
    std::vector<Ref<DroneBuddy>> _droneBuddyInstances;
};

}
