#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Camerawork/CameraShakeSettings.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

#include <string>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class JumpAbilityConfig final : public EnemyAbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    Vec2 MinMaxDistanceToCheck;
    Template<> LandingWarning; ///< Optional; marks the landing place from the wind-up on.
    Template<> LandingExplosion;
    float JumpTime = 0;
    float JumpHeight = 0;
    float WindupTime = 0;
    float RecoveryTime = 0;
    std::string WindupTrigger;
    std::string JumpTrigger;
    std::string RecoveryTrigger;
    CameraShakeSettings ShakeOnLand;
};

/// A leap onto the place where the target stood as it began. While the target is behind something, the enemy leaps
/// at any distance, and again without a cooldown.
class JumpEnemyAbility final : public EnemyAbility {
public:
    explicit JumpEnemyAbility(const JumpAbilityConfig& config)
        : EnemyAbility(config.Cooldown)
        , _config(config)
    {
    }

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;
    void Perform(const EnemyAbilityUsageContext& context) override;
    void Dispose() override { DestroyIfAny(_landingWarning); }

    /// None once it has landed.
    std::optional<Vec3> LandingPoint() const
    {
        return _spawnedLandingExplosion ? std::nullopt : std::optional(_endPosition);
    }

private:
    void WindUp(const EnemyAbilityUsageContext& context);
    void Fly(SceneObject& self, float progress) const;
    void Land(const EnemyAbilityUsageContext& context);
    void Recover(const EnemyAbilityUsageContext& context);

    const JumpAbilityConfig& _config;
    Ref<SceneObject> _landingWarning;
    float _timeSinceStart = 0;
    Vec3 _startPosition;
    Vec3 _endPosition;
    bool _spawnedLandingExplosion = false;
    bool _playedRecovery = false;
};

}
