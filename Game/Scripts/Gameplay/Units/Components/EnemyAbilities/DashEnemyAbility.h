#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Obstacles.h"

#include <string>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class DashEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    float Distance = 0; ///< Of the charge, and how near the target must be.
    float Speed = 0;
    Template<> DashWarning; ///< One unit long, along +z.
    std::string WarningSound;
    float DashWarningTime = 0;
    float AfterDashRestTime = 0;
    float Damage = 0;
    float PushPower = 0;
};

/// A charge along a strip that is marked on the ground first. It bounces back from the player and from walls.
class DashEnemyAbility final : public EnemyAbility {
public:
    explicit DashEnemyAbility(const DashEnemyAbilityConfig& config);

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;
    void Perform(const EnemyAbilityUsageContext& context) override;
    void Dispose() override;

    /// What is left of the marked strip, from the enemy on.
    Vec3 PathAhead() const { return _dashDirection * std::max(_config.Distance - _traveledDistance, 0.0f); }

private:
    void ShowWarnings(bool show);
    void Telegraph(const EnemyAbilityUsageContext& context);
    void Charge(const EnemyAbilityUsageContext& context);
    void Rest(const EnemyAbilityUsageContext& context);
    /// False when the way ahead is blocked.
    bool TryMove(const EnemyAbilityUsageContext& context, Vec3 step);
    void TryHitPlayer(const EnemyAbilityUsageContext& context, Vec3 step);
    void BounceBack();

    const DashEnemyAbilityConfig& _config;
    Obstacles _obstacles;
    LayerMask _playerMask = LayerMask::Of({"Player"});
    Ref<SceneObject> _growingWarningInstance;
    Ref<SceneObject> _fullWarningInstance;
    float _traveledDistance = 0;
    float _timeSinceAbilityUseStart = 0;
    float _recoveryTimer = 0;
    Vec3 _dashDirection;
    Vec3 _velocity;
};

}
