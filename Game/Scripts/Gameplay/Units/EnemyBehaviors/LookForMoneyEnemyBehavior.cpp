/*
 * Steers an enemy by two countdowns, one for coin searches and one for wandering. A held coin ends
 * the step early, so the wander countdown stands still meanwhile and resumes where it stopped once
 * there is no coin.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/LookForMoneyEnemyBehavior.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/WanderPoints.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

void LookForMoneyEnemyBehaviorConfig::Describe(Fields& fields)
{
    fields.Required("moneyDetectionRadius", MoneyDetectionRadius);
    fields.Required("checkIntervals", CheckIntervals);
    fields.Data("minDistanceFromMoneyToPlayer", MinDistanceFromMoneyToPlayer);
    fields.Required("wanderIntervals", WanderIntervals);
    fields.Required("moneyMask", MoneyMask);
}

std::unique_ptr<EnemyBehavior> LookForMoneyEnemyBehaviorConfig::CreateBehavior() const
{
    return std::make_unique<LookForMoneyEnemyBehavior>(*this);
}

void LookForMoneyEnemyBehavior::UpdateBehaviorActive(const EnemyBehaviorContext& context)
{
    const float delta = context.GameTimeProvider->DeltaTime();
    // Both countdowns start at 0, so the first step searches at once and, if no coin turns up,
    // also tries to pick a wander point.
    _timeUntilCheck -= delta;
    if (_timeUntilCheck <= 0) {
        _timeUntilCheck = _config.CheckIntervals;
        SearchForCoin(context);
        // This also holds for a coin kept from an earlier search, so its position is sent again at
        // each check.
        if (_currentTarget)
            context.GoTo(_currentTarget->Position());
    }
    if (_currentTarget)
        return;

    _timeUntilNewWanderTarget -= delta;
    if (_timeUntilNewWanderTarget > 0)
        return;
    // Restarted before the pick, so a failed pick waits a full interval before the next try.
    _timeUntilNewWanderTarget = _config.WanderIntervals;
    if (const std::optional<Vec3> point = WanderPoints::PickNearSpawn(context))
        context.GoTo(point);
}

void LookForMoneyEnemyBehavior::SearchForCoin(const EnemyBehaviorContext& context)
{
    const Vec3 position = context.Position();
    // Returning here leaves a coin that is already held in place.
    if (context.AttackTarget
        && Distance(position, context.AttackTarget->Position()) <= _config.MinDistanceFromMoneyToPlayer)
        return;

    // Starting from infinity gives the held coin no precedence: any coin found replaces it, and it
    // stays only if the query reports none. Squared distances order coins as plain ones do, 9
    // before 16 as 3 before 4.
    float best = Infinity;
    const auto consider = [&](CurrencyPickup& coin) {
        const float squaredDistance = SquaredLength(coin.Position() - position);
        if (squaredDistance < best) {
            best = squaredDistance;
            _currentTarget = coin;
        }
    };
    context.PhysicsQuery->OverlapAndPerformAction<CurrencyPickup>(
        position, _config.MoneyDetectionRadius, _config.MoneyMask, consider, true);
}

}
