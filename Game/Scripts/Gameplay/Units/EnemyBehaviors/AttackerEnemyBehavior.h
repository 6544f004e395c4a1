#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

/// What the melee and the ranged attacker share: keep a destination near the target while it is good, else draw
/// another, and stand while the draws fail.
class AttackerEnemyBehavior : public EnemyBehavior {
public:
    void UpdateBehaviorActive(const EnemyBehaviorContext& context) final;

protected:
    /// A point at `distance` from the target, about the side that the enemy is on; the farther out, the wider round.
    static Vec3 DrawPointAround(Vec3 target, Vec3 self, float distance);

private:
    /// The part of the destination test that needs no ray.
    virtual bool IsAtGoodDistance(Vec3 self, Vec3 destination, Vec3 target) const = 0;
    virtual Vec3 CalculatePositionAroundPlayer(Vec3 selfPosition, Vec3 positionOfATarget) const = 0;
    /// Called in each step in which the destination is kept.
    virtual void OnKeptDestination(const EnemyBehaviorContext&) { }

    bool CheckIfPointIsCorrectDestination(
        const EnemyBehaviorContext& context, Vec3 destinationTarget, Vec3 targetToAttackPosition) const;
};

}
