/*
 * Runs a timed area attack on the game loop's tick. Start subscribes Tick, which advances the
 * zone's own clock, asks TakeDamageTick whether a hit is due and passes the units within Reach to
 * Hit. It then moves the object's scale towards TargetScale, and since Reach is computed from that
 * scale, a hit uses the size left by the update before. The object goes once its life is over and
 * it has shrunk almost to nothing.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/VoidZone.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {
constexpr float ScaleSmoothTime = 0.2f;
constexpr float VanishedScale = 0.01f; ///< The smoothing only ever nears 0.
}

void VoidZone::Describe(Fields& fields)
{
    fields.Required("lifetime", _lifetime);
    fields.Required("radius", _radius);
    fields.Data("damage", _damage);
    fields.Data("allowBindToUnitLifetime", _allowBindToUnitLifetime);
    fields.Data("lifetimeIfBoundToUnitAndUnitIsDead", _lifetimeIfBoundToUnitAndUnitIsDead);
    fields.Required("enemyMask", _enemyMask);
    fields.Data("tickTimestamps", _tickTimestamps);
    fields.Data("constantTickInterval", _constantTickInterval);
    fields.Data("pushPower", _pushPower);
    fields.Data("pushFalloff", _pushFalloff);
    fields.Data("scaleUpTime", _scaleUpTime);
    fields.Data("scaleDownTime", _scaleDownTime);
    // TakeDamageTick looks at one pending timestamp at a time, so an early time placed after a
    // later one would fire late.
    fields.Check(std::ranges::is_sorted(_tickTimestamps), "tickTimestamps", "ascending times");
    fields.Inject(_physicsQuery);
    fields.Inject(_gameTimeProvider);
}

void VoidZone::BindToUnitLifetime(Unit& unit)
{
    if (!_allowBindToUnitLifetime)
        return;
    _boundToUnitLifetime = true;
    auto* enemy = unit.GetComponent<EnemyUnit>();
    _enemyLife = enemy ? EnemyLife(*enemy) : EnemyLife();
    _unit = enemy ? nullptr : &unit;
}

void VoidZone::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &VoidZone::Tick);
}

void VoidZone::Tick(float deltaTime)
{
    const float previousTime = std::exchange(_currentTime, _currentTime + deltaTime);
    if (TakeDamageTick(previousTime))
        _physicsQuery->OverlapAndPerformAction<Unit>(
            Position(), Reach(), _enemyMask, [this](Unit& unit) { Hit(unit); });

    // Both lives count from the zone's start, not from the unit's death. With a limit of 5 s, a
    // unit lost at 3 s leaves 2 s; with a limit of 1 s the zone starts to shrink at once.
    const float life = HasLostItsUnit() ? _lifetimeIfBoundToUnitAndUnitIsDead : _lifetime;
    const float scale =
        SmoothDamp(Object().LocalScale().x, TargetScale(life), _scaleVelocity, ScaleSmoothTime, Time::Delta());
    Object().SetLocalScale(Vec3(scale));
    if (life < _currentTime && scale < VanishedScale)
        Object().Destroy();
}

bool VoidZone::TakeDamageTick(float previousTime)
{
    // One timestamp is used up per update, so two that pass in the same long update hit in
    // successive ones.
    if (_currentTick < _tickTimestamps.size() && _currentTime > _tickTimestamps[_currentTick]) {
        ++_currentTick;
        return true;
    }
    // A tick falls due when the clock enters a new interval: with 0.5, going from 0.45 to 0.55
    // takes the floor from 0 to 1. Crossing several intervals in one update still gives one hit.
    return _constantTickInterval > 0
        && std::floor(previousTime / _constantTickInterval) < std::floor(_currentTime / _constantTickInterval);
}

void VoidZone::Hit(Unit& unit)
{
    if (auto* pushable = unit.GetComponent<IPushable>(); pushable && _pushPower != 0) {
        // The push is level and weakens with distance: power 8 and falloff 2 give 2 at 3 units and
        // -2, a pull, at 5.
        const Vec3 away = Flatten(unit.Position() - Position());
        pushable->Push(Normalized(away) * (_pushPower - Length(away) * _pushFalloff));
    }
    _damageDealer->DealDamage(unit.Health(), _damage, EDamageType::Ground);
}

bool VoidZone::HasLostItsUnit() const
{
    return _boundToUnitLifetime && !_unit && !_enemyLife;
}

float VoidZone::TargetScale(float life) const
{
    // With either scale time at 0 its division is not reached. With a `scaleDownTime` of 1, 0.75 s
    // before the end gives 0.75.
    if (_currentTime < _scaleUpTime)
        return _currentTime / _scaleUpTime;
    const float remaining = life - _currentTime;
    if (remaining <= 0)
        return 0;
    return remaining < _scaleDownTime ? remaining / _scaleDownTime : 1;
}

void VoidZone::DrawWireShapes(WireShapes& shapes) const
{
    shapes.Sphere(Position(), Reach());
}

}
