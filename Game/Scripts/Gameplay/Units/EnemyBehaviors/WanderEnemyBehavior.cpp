/*
 * Sends an enemy to a new point near its spawn every few seconds while it has no target, at an
 * eased speed. UpdateBehaviorActive does this, and UpdateBehaviorPassive brings the speed
 * multiplier back to 1 once there is a target. Both go through EaseSpeedTo and share its state, so
 * a switch between them carries on from the present speed without a jump.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/WanderEnemyBehavior.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/WanderPoints.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

namespace {
constexpr float ShortestInterval = 4;
constexpr float LongestInterval = 6;
constexpr float SpeedSmoothTime = 0.4f;
}

void WanderEnemyBehaviorConfig::Describe(Fields& fields)
{
    fields.Required("wanderingSpeedMultiplier", WanderingSpeedMultiplier);
}

std::unique_ptr<EnemyBehavior> WanderEnemyBehaviorConfig::CreateBehavior() const
{
    return std::make_unique<WanderEnemyBehavior>(*this);
}

// An interval of 5 puts the last stroll between -5 and 5, so the first falls due at a clock time
// between 0 and 10, and enemies made together do not all set off at once.
WanderEnemyBehavior::WanderEnemyBehavior(const WanderEnemyBehaviorConfig& config)
    : _config(config)
    , _wanderIntervals(Random().Range(ShortestInterval, LongestInterval))
    , _lastTimeFoundPointToWanderTo(Random().Range(-_wanderIntervals, _wanderIntervals))
{
}

void WanderEnemyBehavior::UpdateBehaviorActive(const EnemyBehaviorContext& context)
{
    EaseSpeedTo(_config.WanderingSpeedMultiplier, context);
    if (context.Now() <= _lastTimeFoundPointToWanderTo + _wanderIntervals)
        return;
    // A failed pick leaves the time as it was, so the next update tries again.
    if (const std::optional<Vec3> point = WanderPoints::PickNearSpawn(context)) {
        context.GoTo(point);
        _lastTimeFoundPointToWanderTo = context.Now();
    }
}

void WanderEnemyBehavior::UpdateBehaviorPassive(const EnemyBehaviorContext& context)
{
    EaseSpeedTo(1, context);
}

void WanderEnemyBehavior::EaseSpeedTo(float multiplier, const EnemyBehaviorContext& context)
{
    _currentWanderingMultiplier = SmoothDamp(
        _currentWanderingMultiplier, multiplier, _wanderingMultiplierChangeVelocity, SpeedSmoothTime, Time::Delta());
    context.Movement->AddSpeedMultiplier("Wandering", _currentWanderingMultiplier);
}

}
