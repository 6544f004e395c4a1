/*
 * Picks a new place to walk to at intervals, from two points sampled about the enemy. Calm, it
 * takes the one picked with regard to the pivot; in panic, the other.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/CombatWanderEnemyBehavior.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/WanderPoints.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

namespace {
constexpr float PanicSpeedMultiplier = 1.3f;
}

void CombatWanderEnemyBehaviorConfig::Describe(Fields& fields)
{
    fields.Required("pointSampleRadius", PointSampleRadius);
    fields.Required("wanderIntervals", WanderIntervals);
    fields.Required("panicWanderIntervals", PanicWanderIntervals);
    fields.Required("panicTime", PanicTime);
}

std::unique_ptr<EnemyBehavior> CombatWanderEnemyBehaviorConfig::CreateBehavior() const
{
    // The behaviour keeps a reference to this config, which must therefore outlive it.
    return std::make_unique<CombatWanderEnemyBehavior>(*this);
}

void CombatWanderEnemyBehavior::UpdateBehaviorActive(const EnemyBehaviorContext& context)
{
    const float now = context.Now();
    const bool isPanicking = now - context.LastTimeTookDamage < _config.PanicTime;
    // Sent before the interval check, so that the speed follows a change of mood without waiting
    // for the next point.
    context.Movement->AddSpeedMultiplier("CombatWanderingBehaviorPanic", isPanicking ? PanicSpeedMultiplier : 1);
    // Both intervals count from the last point found. With 4 seconds calm and 1 in panic, a hit 2
    // seconds after that point makes a new one due at once.
    if (now <= _lastTimeFoundPointToWanderTo + (isPanicking ? _config.PanicWanderIntervals : _config.WanderIntervals))
        return;

    const Vec3 position = context.Position();
    const Vec3 pivot = context.AttackTarget ? context.AttackTarget->Position() : context.SpawnPosition;
    const WanderPoints points(position, _config.PointSampleRadius);
    const std::optional<std::size_t> picked =
        points.Pick(pivot, [&](Vec3 point) { return context.Obstacles.IsClear(position, point); });
    // The time is not updated when no point is found, so the next step tries again.
    if (!picked)
        return;
    context.GoTo(points[isPanicking ? 1 - *picked : *picked]);
    _lastTimeFoundPointToWanderTo = now;
}

}
