/*
 * Declares the strolling behaviour and its config, which makes the behaviour and must outlive it.
 */
#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

class WanderEnemyBehaviorConfig final : public EnemyBehaviorConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyBehavior> CreateBehavior() const override;

    float WanderingSpeedMultiplier = 1;
};

/// Strolls about the spawn point, and eases up to full speed once the enemy has a target.
class WanderEnemyBehavior final : public EnemyBehavior {
public:
    explicit WanderEnemyBehavior(const WanderEnemyBehaviorConfig& config);

    void UpdateBehaviorActive(const EnemyBehaviorContext& context) override;
    void UpdateBehaviorPassive(const EnemyBehaviorContext& context) override;

private:
    void EaseSpeedTo(float multiplier, const EnemyBehaviorContext& context);

    const WanderEnemyBehaviorConfig& _config;
    // Starts at 0, so a new enemy eases up from a standstill.
    float _currentWanderingMultiplier = 0;
    // SmoothDamp's own state from one call to the next; nothing else may write it.
    float _wanderingMultiplierChangeVelocity = 0;
    // Must stay declared before the time below, whose initialiser reads it.
    float _wanderIntervals;
    float _lastTimeFoundPointToWanderTo;
};

}
