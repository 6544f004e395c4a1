#pragma once

#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

#include <string>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class SpinEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    float Duration = 0;
    float AccelerationForward = 0;
    float MaxSpeed = 0;
    float NormalizedHealthThresholdToUse = 1; ///< It begins only at or below this share of full health.
    float WindupTime = 0;
    Template<> Warning; ///< Optional; goes with the enemy from the wind-up to the end of the spin.
    std::string WindupTrigger;
    std::string SpinTrigger;
    std::string RecoveryTrigger;
    float RecoveryTime = 0;
    float DamageRadius = 0;
    float Damage = 0;
    float DamageIntervals = 0;
    float PushPower = 0;
};

/// Whirls after the target, bouncing off what is in the way and hurting the target at intervals.
class SpinEnemyAbility final : public EnemyAbility {
public:
    explicit SpinEnemyAbility(const SpinEnemyAbilityConfig& config)
        : EnemyAbility(config.Cooldown)
        , _config(config)
    {
    }

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;
    void Perform(const EnemyAbilityUsageContext& context) override;
    void Dispose() override { DestroyIfAny(_warning); }

    bool HasStoppedSpinning() const { return _timer >= _config.WindupTime + _config.Duration; }
    float DamageRadius() const { return _config.DamageRadius; }
    Vec3 Velocity() const { return _currentVelocity; }

private:
    void Whirl(const EnemyAbilityUsageContext& context);
    void BounceOffObstacles(Vec3 position);
    void TickDamage(const EnemyAbilityUsageContext& context);
    void StopSpinning(const EnemyAbilityUsageContext& context);

    const SpinEnemyAbilityConfig& _config;
    LayerMask _obstacleMask = LayerMask::Of({"Bounds", "Car", "Breakable"});
    Ref<SceneObject> _warning;
    float _timer = 0;
    float _lastTimeDealtDamage = 0;
    Vec3 _currentVelocity;
};

}
