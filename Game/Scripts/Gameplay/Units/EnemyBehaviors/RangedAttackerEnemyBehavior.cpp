/*
 * Picks points at a set distance round the target for the base attacker, and judges whether the
 * current destination still serves.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/RangedAttackerEnemyBehavior.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

namespace {
constexpr float RingTolerance = 1;
constexpr float ArrivalDistance = 0.4f;
}

void RangedAttackerEnemyBehaviorConfig::Describe(Fields& fields)
{
    fields.Required("desiredDistanceToPlayer", DesiredDistanceToPlayer);
}

std::unique_ptr<EnemyBehavior> RangedAttackerEnemyBehaviorConfig::CreateBehavior() const
{
    return std::make_unique<RangedAttackerEnemyBehavior>(*this);
}

bool RangedAttackerEnemyBehavior::IsAtGoodDistance(Vec3 self, Vec3 destination, Vec3 target) const
{
    // With a desired distance of 8, a destination 7.5 from the target passes and one 9.5 away
    // fails. Coming within 0.4 of the destination fails too, however well the point lies.
    return std::abs(Distance(destination, target) - _config.DesiredDistanceToPlayer) < RingTolerance
        && Distance(destination, self) > ArrivalDistance;
}

Vec3 RangedAttackerEnemyBehavior::CalculatePositionAroundPlayer(Vec3 selfPosition, Vec3 positionOfATarget) const
{
    return DrawPointAround(positionOfATarget, selfPosition, _config.DesiredDistanceToPlayer);
}

}
