/*
 * Pairs a config, which reads the ring's radius and makes the behaviour, with the behaviour that
 * uses that radius.
 */
#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/AttackerEnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

class RangedAttackerEnemyBehaviorConfig final : public EnemyBehaviorConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyBehavior> CreateBehavior() const override;

    float DesiredDistanceToPlayer = 0;
};

/// Moves from point to point on a ring round the target.
class RangedAttackerEnemyBehavior final : public AttackerEnemyBehavior {
public:
    explicit RangedAttackerEnemyBehavior(const RangedAttackerEnemyBehaviorConfig& config)
        : _config(config)
    {
    }

private:
    bool IsAtGoodDistance(Vec3 self, Vec3 destination, Vec3 target) const override;
    Vec3 CalculatePositionAroundPlayer(Vec3 selfPosition, Vec3 positionOfATarget) const override;

    // Held by reference, so the config must outlive the behaviours made from it.
    const RangedAttackerEnemyBehaviorConfig& _config;
};

}
