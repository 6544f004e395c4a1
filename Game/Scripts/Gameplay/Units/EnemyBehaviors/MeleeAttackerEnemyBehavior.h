#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/AttackerEnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

/// Closes in by hops of half the distance, which fan a crowd out, and strikes props that are in its way.
class MeleeAttackerEnemyBehavior final : public AttackerEnemyBehavior {
private:
    bool IsAtGoodDistance(Vec3 self, Vec3 destination, Vec3 target) const override;
    Vec3 CalculatePositionAroundPlayer(Vec3 selfPosition, Vec3 positionOfATarget) const override;
    void OnKeptDestination(const EnemyBehaviorContext& context) override;

    float _lastTimeCheckedBreakableItems = 0;
};

class MeleeAttackerEnemyBehaviorConfig final : public EnemyBehaviorConfig {
public:
    std::unique_ptr<EnemyBehavior> CreateBehavior() const override
    {
        return std::make_unique<MeleeAttackerEnemyBehavior>();
    }
};

}
