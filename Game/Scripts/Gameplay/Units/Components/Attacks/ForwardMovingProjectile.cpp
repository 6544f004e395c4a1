/*
 * Flies a projectile forward on each game tick and resolves its trigger contacts. UpdateBullet
 * moves it, records the step and drops objects at set distances, until the range is used up.
 * OnTriggerEnter works back from that step to the point of contact, strikes a damageable target,
 * and then lets a ricochet or a penetration keep the projectile alive, or ends it in Kill. The
 * damage dealer is passed on to spawned objects and status effects that accept one.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ForwardMovingProjectile.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitStatusEffects.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

constexpr float TrailLingerTime = 2;

}

void SpawnBasedOnDistanceTraveled::Describe(Fields& fields)
{
    fields.Required("distanceTraveled", DistanceTraveled);
    fields.Required("template", Template);
}

void ForwardMovingProjectile::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Inject(_physicsQuery);
    fields.Inject(_soundPlayer);
    fields.Data("spawnOffset", _spawnOffset);
    fields.Data("damage", _damage);
    fields.Required("flySpeed", _flySpeed);
    fields.Check(_flySpeed > 0, "flySpeed", "a speed above 0");
    fields.Required("distance", _distance);
    fields.Check(_distance > 0, "distance", "a distance above 0");
    fields.Required("mask", _mask);
    fields.Data("killOnDamageDealt", _killOnDamageDealt);
    fields.Data("spawnBasedOnDistanceTraveled", _spawnBasedOnDistanceTraveled);
    fields.Data("spawnOnHit", _spawnOnHit);
    fields.Data("snapSpawnOnHitToGround", _snapSpawnOnHitToGround);
    fields.Data("statusEffectWithChance", _statusEffectWithChance);
    fields.Data("overrideVerticalVelocityWithCurve", _overrideVerticalVelocityWithCurve);
    fields.Data("verticalMovementAnimation", _verticalMovementAnimation);
    fields.Data("speedModifierOverTime", _speedModifierOverTime);
    fields.Data("pushPower", _pushPower);
    fields.Key("soundOnHit", _soundOnHit, "sound");
    fields.Data("ricochetTargetSearch", _ricochetTargetSearch);
    fields.Data("trailToDetach", _trailToDetach);
}

void ForwardMovingProjectile::Start()
{
    Object().SetPosition(Position() + Rotation() * _spawnOffset);
    // Read after the offset is applied, since the height curve is added to this value.
    _startY = Position().y;
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &ForwardMovingProjectile::UpdateBullet);
}

void ForwardMovingProjectile::UpdateBullet(float deltaTime)
{
    const float progress = _distanceTraveled / _distance;
    // The stride ignores the speed curve, so the curve does not change how long the flight lasts:
    // with a speed of 10 and a distance of 20 it ends just after 2 s, even if a curve of 0.5 lets
    // it cover only about 10.
    const float stride = _flySpeed * deltaTime;
    Vec3 position = Position() + Forward() * (_speedModifierOverTime.Evaluate(progress) * stride);
    if (_overrideVerticalVelocityWithCurve)
        position.y = _startY + _verticalMovementAnimation.Evaluate(progress);
    _lastStep = position - Position();
    Object().SetPosition(position);

    const float before = std::exchange(_distanceTraveled, _distanceTraveled + stride);
    for (const SpawnBasedOnDistanceTraveled& entry : _spawnBasedOnDistanceTraveled) {
        // Open below and closed above, so an entry fires once: for an entry at 3, a step from 2.9
        // to 3.1 spawns it, and the next step, from 3.1, does not.
        if (before < entry.DistanceTraveled && entry.DistanceTraveled <= _distanceTraveled)
            _damageDealer->HandTo(entry.Template.Instantiate(position, Rotation()));
    }
    if (_distanceTraveled > _distance)
        Kill();
}

void ForwardMovingProjectile::OnTriggerEnter(Collider& other)
{
    if (!_mask.Contains(other.Layer()))
        return;

    const Vec3 contact = ContactPoint(other);
    bool livesOn = false;
    if (auto* damageable = other.GetComponent<IDamageable>()) {
        Strike(*damageable);
        // Ricochet is tried first, and a hit spends at most one count of one kind. A collider
        // without IDamageable leaves livesOn false.
        livesOn = TryRicochet(*damageable) || TryPenetrate();
        if (!_soundOnHit.empty())
            _soundPlayer->PlaySound(_soundOnHit, contact, 1, ESoundSource::Gameplay);
    }
    SpawnHitObject(contact);
    if (!livesOn && _killOnDamageDealt) {
        // Moved back first, so that the trail let go in Kill ends at the contact and not beyond
        // it.
        Object().SetPosition(contact);
        Kill();
    }
}

void ForwardMovingProjectile::Kill()
{
    if (_trailToDetach) {
        _trailToDetach->SetParent(nullptr);
        _trailToDetach->DestroyAfter(TrailLingerTime);
    }
    Object().Destroy();
}

Vec3 ForwardMovingProjectile::ContactPoint(const Collider& other) const
{
    const auto* own = GetComponent<Collider>();
    if (!own)
        return Position();
    Shape shape = own->WorldShape();
    // Puts the shape back at the start of the last step, to sweep it over that step again.
    shape.center -= _lastStep;
    const Vec3 direction = Normalized(_lastStep);
    const float length = Length(_lastStep);
    const float touch = shape.Sweep(direction, length, other.WorldShape()).value_or(length);
    // Takes the front of the shape, not its centre: with a step of 5, a touch after 2 and a radius
    // of 0.5, the result lies 2.5 behind the current position. When the sweep finds nothing, touch
    // equals length and the current position is returned.
    return Position() - direction * std::max(length - touch - shape.radius, 0.0f);
}

void ForwardMovingProjectile::Strike(IDamageable& damageable)
{
    SceneObject& target = damageable.Transform();
    _damageDealer->DealDamage(damageable, _damage, EDamageType::Regular);
    if (auto* pushable = target.GetComponent<IPushable>())
        pushable->Push(Forward() * _pushPower);
    TryApplyStatusEffect(target);
}

void ForwardMovingProjectile::TryApplyStatusEffect(SceneObject& target)
{
    auto* effects = target.GetComponent<UnitStatusEffects>();
    if (!_statusEffectWithChance.Roll() || !effects)
        return;
    std::unique_ptr<StatusEffect> effect = _statusEffectWithChance.Config()->CreateNewStatusEffect();
    // Must happen before the move below, which gives the effect away.
    if (auto* receiver = dynamic_cast<ICustomDamageDealerReceiver*>(effect.get()))
        receiver->SetCustomDamageDealer(*_damageDealer);
    effects->Apply(std::move(effect));
}

bool ForwardMovingProjectile::TryRicochet(const IDamageable& justHit)
{
    if (_ricochetCount <= 0)
        return false;
    std::optional<Vec3> next;
    _physicsQuery->OverlapAndPerformAction<IDamageable>(
        Position(), _ricochetTargetSearch, LayerMask::Of({"EnemyUnits"}), [&](IDamageable& candidate) {
            // Each match overwrites the one before, so the last candidate that the query reports
            // is taken, whatever its distance.
            if (&candidate != &justHit)
                next = candidate.Transform().Position();
        });
    if (!next)
        return false;
    Object().SetRotation(LookRotation(Flatten(*next - Position())));
    // Spent only when a target was found. The distance travelled is kept, so a ricochet does not
    // extend the range.
    --_ricochetCount;
    return true;
}

bool ForwardMovingProjectile::TryPenetrate()
{
    if (_penetrationCount <= 0)
        return false;
    --_penetrationCount;
    return true;
}

void ForwardMovingProjectile::SpawnHitObject(Vec3 position)
{
    if (_spawnOnHit)
        _damageDealer->HandTo(_spawnOnHit.Instantiate(_snapSpawnOnHitToGround ? Flatten(position) : position));
}

}
