/*
 * Declares the income ability and its config, which supplies the pickup template and the spawn
 * interval. The ability compares its own running timer with the time of the last spawn, so it
 * needs no hook for stack changes.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Economy {
class CurrencyPickup;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class PassiveIncomeAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    Template<CurrencyPickup> _currencyTemplate;
    float _spawnInterval = 0.5f;
};

/// Coins on a ring round the world's origin, where the car stands; more often with each stack.
class PassiveIncomeAbility final : public Ability {
public:
    PassiveIncomeAbility(
        const AbilityConfig& config, Template<CurrencyPickup> currencyTemplate, float baseSpawnInterval);

    int GetMaxActivations() const override { return 3; }
    void UpdateAbility(const AbilityContext& context) override;

private:
    Template<CurrencyPickup> _currencyTemplate;
    // The wait at one stack; the update divides it by the number of stacks.
    float _baseSpawnInterval;
    float _timer = 0;
    // Measured on `_timer`, not on a world clock.
    float _lastTimeSpawnedCurrency = 0;
};

}
