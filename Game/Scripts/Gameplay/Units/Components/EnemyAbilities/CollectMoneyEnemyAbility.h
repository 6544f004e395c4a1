#pragma once

#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

#include <array>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class CollectMoneyEnemyAbilityConfig final : public EnemyAbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    float Radius = 0;
    LayerMask MoneyMask;
    ETriggerMode CheckTriggers = ETriggerMode::Default;
    float DropMultiplier = 1.2f; ///< On the enemy's whole drop, once it has swallowed a coin.
};

/// Stands and swallows the coins nearby, which the enemy drops again, and more, when it dies. The enemy's model
/// must be a GoblinModel.
class CollectMoneyEnemyAbility final : public EnemyAbility {
public:
    explicit CollectMoneyEnemyAbility(const CollectMoneyEnemyAbilityConfig& config)
        : EnemyAbility(config.Cooldown)
        , _config(config)
    {
    }

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;
    void Perform(const EnemyAbilityUsageContext& context) override;

private:
    const CollectMoneyEnemyAbilityConfig& _config;
    std::array<Collider*, 5> _overlapCache{};
};

}
