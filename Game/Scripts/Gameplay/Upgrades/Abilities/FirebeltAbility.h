/*
 * Declares the fire belt ability and its config. The config holds the two phase lengths and the
 * orb template, and the ability reads those lengths from it on every update.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Firebelt;

class FirebeltAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

    // Public because the ability reads both times straight from the config instead of taking
    // copies.
    float ActiveTime = 0;
    float PassiveTime = 0;

private:
    Template<Firebelt> _firebelt;
};

/// Orbs round the player, one for each stack, that burn and rest by turns. They burn once at first, then in combat.
class FirebeltAbility final : public Ability {
public:
    FirebeltAbility(const FirebeltAbilityConfig& config, Template<Firebelt> firebeltTemplate);

    int GetMaxActivations() const override { return 4; }
    void Activate(const AbilityContext& context) override { OnStackChange(context); }
    void UpdateAbility(const AbilityContext& context) override;
    void OnStackChange(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

private:
    void PlaceOrbs(Vec3 center);

    // Held by reference, so the config must outlive the ability.
    const FirebeltAbilityConfig& _firebeltAbilityConfig;
    Template<Firebelt> _firebeltTemplate;
    std::vector<Ref<Firebelt>> _firebelts;
    float _additionalRotation = 0;
    float _timer = 0;
    // Whether the orbs burned in the previous update; it marks the start of a new burn.
    bool _playedOnEnableSound = false;
    // Set by the first update that rests, and never cleared. From then on burning needs combat.
    bool _playedAtLeastOnce = false;
};

}
