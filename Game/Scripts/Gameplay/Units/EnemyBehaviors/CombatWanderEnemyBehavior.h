#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

class CombatWanderEnemyBehaviorConfig final : public EnemyBehaviorConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyBehavior> CreateBehavior() const override;

    float PointSampleRadius = 0;
    float WanderIntervals = 0;
    float PanicWanderIntervals = 0;
    float PanicTime = 0; ///< Seconds after each hit.
};

/// Roams with a leaning towards the target; after a hit it panics, hurries and leans away.
class CombatWanderEnemyBehavior final : public EnemyBehavior {
public:
    explicit CombatWanderEnemyBehavior(const CombatWanderEnemyBehaviorConfig& config)
        : _config(config)
    {
    }

    void UpdateBehaviorActive(const EnemyBehaviorContext& context) override;

private:
    const CombatWanderEnemyBehaviorConfig& _config;
    float _lastTimeFoundPointToWanderTo = 0;
};

}
