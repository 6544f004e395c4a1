#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

#include <string>
#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class SpawnEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    struct ItemToSpawnInfo {
        void Describe(Fields& fields);

        Template<> ItemToSpawn;
        float DeviationInDegrees = 0;
        Vec3 SpawnOffsetLocalToPlayer; ///< In the casting enemy's own axes.
    };

    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    std::vector<ItemToSpawnInfo> MultispawnSettings; ///< More objects for every cast.
    Template<> ItemToSpawn;
    Template<> WarningItem; ///< Optional; made at the first use, and stays there until the enemy goes.
    bool IgnorePathObstaclesWhenChecking = false;
    bool AlignRotation = false;
    float SpawnDistance = 0;
    float WindupTime = 0;   ///< Before each cast.
    float RecoveryTime = 0; ///< The earliest end, counted from the beginning.
    bool UseSpecialAttackAnimation = false;
    std::string SpecialAttackAnimationTrigger;
    std::string WindupBeginSound;
    std::string WindupEndSound;
    bool EnableMulticast = false;
    Vec2i MulticastRange; ///< Casts: from x up to but not including y.
    float CancelMulticastIfPlayerCloserThenThreshold = 0;
};

/// Casts objects at the target, once or several times in a row. As a death ability it casts once, at once.
class SpawnEnemyAbility final : public EnemyAbility {
public:
    explicit SpawnEnemyAbility(const SpawnEnemyAbilityConfig& config)
        : EnemyAbility(config.Cooldown)
        , _config(config)
    {
    }

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;
    void Perform(const EnemyAbilityUsageContext& context) override;
    void PerformAsDeathAbility(const EnemyAbilityUsageContext& context) override { Spawn(context); }
    void Dispose() override { DestroyIfAny(_warningItemInstance); }

private:
    void TurnToTarget(const EnemyAbilityUsageContext& context) const;
    void CastNext(const EnemyAbilityUsageContext& context);
    /// Without a target it aims at the enemy's own position.
    void Spawn(const EnemyAbilityUsageContext& context) const;

    const SpawnEnemyAbilityConfig& _config;
    Ref<SceneObject> _warningItemInstance;
    float _timeSinceStart = 0;
    Vec3 _castDirection; ///< Zero for a death cast, which then faces +z.
    int _spawnedTimes = 0;
    int _timesToSpawn = 0;
};

}
