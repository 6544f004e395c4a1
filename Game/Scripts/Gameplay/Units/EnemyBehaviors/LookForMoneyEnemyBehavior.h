#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

namespace Game::Scripts::Economy {
class CurrencyPickup;
}

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

class LookForMoneyEnemyBehaviorConfig final : public EnemyBehaviorConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyBehavior> CreateBehavior() const override;

    float MoneyDetectionRadius = 0;
    float CheckIntervals = 0;
    float MinDistanceFromMoneyToPlayer = 0; ///< Nearer than this to its target, the enemy goes for no new coin.
    float WanderIntervals = 0;
    LayerMask MoneyMask;
};

/// Walks to the nearest coin, and roams about the spawn point while there is none.
class LookForMoneyEnemyBehavior final : public EnemyBehavior {
public:
    explicit LookForMoneyEnemyBehavior(const LookForMoneyEnemyBehaviorConfig& config)
        : _config(config)
    {
    }

    void UpdateBehaviorActive(const EnemyBehaviorContext& context) override;

private:
    void SearchForCoin(const EnemyBehaviorContext& context);

    const LookForMoneyEnemyBehaviorConfig& _config;
    float _timeUntilCheck = 0;
    float _timeUntilNewWanderTarget = 0;
    Ref<CurrencyPickup> _currentTarget;
};

}
