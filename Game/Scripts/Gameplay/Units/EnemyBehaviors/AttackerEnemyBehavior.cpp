/*
 * Runs the choice of destination that the attackers share: the subclass supplies the distance test
 * and the point to try, and this code adds the obstacle tests and hands the result to GoTo. One
 * point at most is drawn per step, so a failed draw is tried again in the next.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/AttackerEnemyBehavior.h"

#include "Engine/Math/Random.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

namespace {
constexpr float NarrowestTurn = 2.5f;
constexpr float WidestTurn = 120;
constexpr float WidestTurnDistance = 10;
}

void AttackerEnemyBehavior::UpdateBehaviorActive(const EnemyBehaviorContext& context)
{
    if (!context.AttackTarget)
        return;
    const Vec3 target = context.AttackTarget->Position();

    std::optional<Vec3> destination = context.Movement->Destination();
    // A destination already chosen is tested again in every step, since both the enemy and its
    // target may have moved.
    if (destination && CheckIfPointIsCorrectDestination(context, *destination, target)) {
        OnKeptDestination(context);
    } else {
        const Vec3 point = CalculatePositionAroundPlayer(context.Position(), target);
        destination = CheckIfPointIsCorrectDestination(context, point, target) ? std::optional(point) : std::nullopt;
    }
    context.GoTo(destination);
}

bool AttackerEnemyBehavior::CheckIfPointIsCorrectDestination(
    const EnemyBehaviorContext& context, Vec3 destinationTarget, Vec3 targetToAttackPosition) const
{
    const Vec3 selfPosition = context.Position();
    // The distance test comes first, so that a point it rejects costs no obstacle checks.
    return IsAtGoodDistance(selfPosition, destinationTarget, targetToAttackPosition)
        && !Obstacles::IsWayBlocked(destinationTarget, targetToAttackPosition)
        && !context.Obstacles.IsWallBetween(selfPosition, destinationTarget);
}

Vec3 AttackerEnemyBehavior::DrawPointAround(Vec3 target, Vec3 self, float distance)
{
    // At a distance of 5 the share is 0.5 and the turn at most 61.25 to either side; from 10
    // outwards it stays at 120.
    const float turn = Lerp(NarrowestTurn, WidestTurn, Clamp01(distance / WidestTurnDistance));
    return target + Yaw(Random().Range(-turn, turn)) * (Normalized(Flatten(self - target)) * distance);
}

}
