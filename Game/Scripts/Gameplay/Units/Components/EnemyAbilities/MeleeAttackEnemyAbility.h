#pragma once

#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class MeleeAttackEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    float Damage = 0;
    float AttackDistance = 0;
    float PushPower = 0;
};

/// A strike with a wind-up. It misses a target that has stepped out of reach by the time it lands.
class MeleeAttackEnemyAbility final : public EnemyAbility {
public:
    explicit MeleeAttackEnemyAbility(const MeleeAttackEnemyAbilityConfig& config)
        : EnemyAbility(config.Cooldown)
        , _config(config)
    {
    }

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;
    void Perform(const EnemyAbilityUsageContext& context) override;

private:
    const MeleeAttackEnemyAbilityConfig& _config;
    float _counter = 0;
};

}
