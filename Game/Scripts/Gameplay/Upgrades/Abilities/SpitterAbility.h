/*
 * Declares the spitter ability and its config, which passes on the projectile template, the
 * interval and the range. The ability holds only timing and a target rotation; the visible model
 * belongs to the player and is fetched through the context.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class SpitterAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    // Untyped, so the ability hands over the damage dealer through HandTo instead of a setter on
    // the projectile.
    Template<> _spitterProjectile;
    float _shootInterval = 0;
    float _attackDistance = 0;
};

/// A mouth on the player's shoulder that spits at the nearest enemy.
class SpitterAbility final : public Ability {
public:
    SpitterAbility(
        const AbilityConfig& config, Template<> spitterProjectile, float shootInterval, float attackDistance);

    int GetMaxActivations() const override { return 1; }
    void Activate(const AbilityContext& context) override;
    void UpdateAbility(const AbilityContext& context) override;
    void Deactivate(const AbilityContext& context) override;

private:
    Template<> _spitterProjectile;
    float _shootInterval;
    float _attackDistance;
    float _timer = 0;
    float _lastTimeShot = 0;
    // The heading the model turns towards, replaced at each shot and kept between shots.
    Quat _rotateTo;
};

}
