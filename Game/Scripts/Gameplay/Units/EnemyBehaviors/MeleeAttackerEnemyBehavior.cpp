/*
 * Closes in on the target in hops of about half the remaining distance, and strikes breakable
 * items just ahead on the way.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/MeleeAttackerEnemyBehavior.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

namespace {
constexpr float HopShare = 0.5f;
constexpr float FarthestKeptShare = 0.6f; ///< Of the enemy's own distance to the target.
constexpr float BreakInterval = 1;
constexpr float BreakRadius = 0.5f;
constexpr float BreakReach = 1.5f; ///< From one unit behind the enemy.
}

bool MeleeAttackerEnemyBehavior::IsAtGoodDistance(Vec3 self, Vec3 destination, Vec3 target) const
{
    // From 10 away, a hop ends 5 from the target, which passes as less than 6. If the target
    // stands still, the point is given up once the enemy is about 8.3 away, so the next hop is
    // drawn before this one ends. HopShare must stay below this share, or fresh draws would fail.
    return Distance(destination, target) < FarthestKeptShare * Distance(self, target);
}

Vec3 MeleeAttackerEnemyBehavior::CalculatePositionAroundPlayer(Vec3 selfPosition, Vec3 positionOfATarget) const
{
    return DrawPointAround(
        positionOfATarget, selfPosition, Length(Flatten(selfPosition - positionOfATarget)) * HopShare);
}

void MeleeAttackerEnemyBehavior::OnKeptDestination(const EnemyBehaviorContext& context)
{
    if (context.Now() - BreakInterval <= _lastTimeCheckedBreakableItems)
        return;
    // Set before the cast, so a miss also uses up the interval.
    _lastTimeCheckedBreakableItems = context.Now();

    const Vec3 forward = context.Transform->Forward();
    // The sphere's centre travels from 1 behind the enemy to 0.5 ahead, so with its radius it
    // reaches 1 ahead.
    const std::optional<CastHit> hit = Service<PhysicsWorld>().SphereCast(context.Position() - forward, BreakRadius,
        forward, BreakReach, LayerMask::All(), ETriggerMode::Default, context.Transform.Get());
    BreakableItem* item = hit ? hit->collider->GetComponent<BreakableItem>() : nullptr;
    if (item && item->CanBeAttackedByZombie) {
        bool givesParts = false;
        item->ReceiveDamage(givesParts);
    }
}

}
