/*
 * Runs the attack on one timer that passes through wind-up, spin and recovery. BeginPerform resets
 * the timer and the velocity. Perform then adds each frame's time and compares the result with
 * borders worked out from the config. During the spin the velocity is pulled towards the target,
 * turned by obstacles and used to move the enemy, while damage falls due on the same timer. Losing
 * the target ends the attack at once, with no recovery time.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/SpinEnemyAbility.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {
constexpr float FeelerLength = 0.9f;
// Nearly three full turns a second (1000 / 360 is about 2.8).
constexpr float DegreesPerSecond = 1000;
}

void SpinEnemyAbilityConfig::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Required("duration", Duration);
    fields.Required("accelerationForward", AccelerationForward);
    fields.Required("maxSpeed", MaxSpeed);
    fields.Data("normalizedHealthThresholdToUse", NormalizedHealthThresholdToUse);
    fields.Data("windupTime", WindupTime);
    fields.Data("warning", Warning);
    fields.Key("windupTrigger", WindupTrigger, "animationTrigger");
    fields.Key("spinTrigger", SpinTrigger, "animationTrigger");
    fields.Key("recoveryTrigger", RecoveryTrigger, "animationTrigger");
    fields.Data("recoveryTime", RecoveryTime);
    fields.Required("damageRadius", DamageRadius);
    fields.Required("damage", Damage);
    fields.Required("damageIntervals", DamageIntervals);
    fields.Data("pushPower", PushPower);
}

std::unique_ptr<EnemyAbility> SpinEnemyAbilityConfig::GenerateNewAbility() const
{
    return std::make_unique<SpinEnemyAbility>(*this);
}

bool SpinEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    const UnitHealth& health = context.Self->Health();
    // With a threshold of 0.5, an enemy with 40 of 100 health may begin (0.4), and one with 60 may
    // not.
    return health.CurrentHealth() / health.MaxHealth() <= _config.NormalizedHealthThresholdToUse;
}

void SpinEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    _isBeingPerformed = true;
    // The damage clock starts with the wind-up, not the spin. With a wind-up of 1 and an interval
    // of 0.5, the first damage check is already due in the first frame of the spin.
    _timer = _lastTimeDealtDamage = 0;
    _currentVelocity = {};
    context.Self->Model()->SetTrigger(_config.WindupTrigger);
    if (_config.Warning)
        _warning = _config.Warning.Instantiate(&context.Self->Object());
}

void SpinEnemyAbility::Perform(const EnemyAbilityUsageContext& context)
{
    const float spinEnd = _config.WindupTime + _config.Duration;
    if (!context.Target) {
        // Past the end of the spin StopSpinning has already run, so the recovery trigger is not
        // sent a second time.
        if (_timer < spinEnd)
            StopSpinning(context);
        _isBeingPerformed = false;
        return;
    }

    // Both the old and the new time are kept, so that a border crossed within this frame is
    // noticed once, however long the frame was.
    const float before = std::exchange(_timer, _timer + context.DeltaTime);
    if (_timer < _config.WindupTime)
        return;
    if (HasReached(before, _timer, _config.WindupTime))
        context.Self->Model()->SetTrigger(_config.SpinTrigger);
    if (_timer < spinEnd) {
        Whirl(context);
        TickDamage(context);
    }
    if (HasReached(before, _timer, spinEnd))
        StopSpinning(context);
    // With a wind-up of 1, a duration of 3 and a recovery of 0.5, the spin lasts from 1 to 4 and
    // the ability is over after 4.5.
    _isBeingPerformed = _timer <= spinEnd + _config.RecoveryTime;
}

void SpinEnemyAbility::Whirl(const EnemyAbilityUsageContext& context)
{
    // The pull changes the velocity and does not replace it, so the enemy can overshoot the target
    // and has to curve back.
    _currentVelocity += context.DirectionToTarget() * _config.AccelerationForward * context.DeltaTime;
    if (Length(_currentVelocity) > _config.MaxSpeed)
        _currentVelocity = Normalized(_currentVelocity) * _config.MaxSpeed;

    SceneObject& self = context.Self->Object();
    // This comes before the move, so that a bounce already counts for this frame's step.
    BounceOffObstacles(self.Position());
    self.SetPosition(Flatten(self.Position() + _currentVelocity * context.DeltaTime));
    // Normalizing keeps rounding errors from building up over many small turns.
    self.SetRotation(glm::normalize(self.Rotation() * Yaw(DegreesPerSecond * context.DeltaTime)));
}

void SpinEnemyAbility::BounceOffObstacles(Vec3 position)
{
    const Vec3 origin = position + Axis::Up;
    const std::optional<CastHit> hit =
        Service<PhysicsWorld>().Raycast(origin, _currentVelocity, FeelerLength, _obstacleMask);
    if (!hit)
        return;
    const Vec3 point = origin + Normalized(_currentVelocity) * hit->distance;
    // Reflection turns the velocity and keeps its speed: (3, 0, 0) against a normal of (-1, 0, 0)
    // becomes (-3, 0, 0).
    _currentVelocity = glm::reflect(_currentVelocity, hit->collider->WorldShape().ClearanceOf(point).normal);
}

void SpinEnemyAbility::TickDamage(const EnemyAbilityUsageContext& context)
{
    if (_timer <= _lastTimeDealtDamage + _config.DamageIntervals)
        return;
    // The beat is used up even when the target is out of reach, so coming closer just afterwards
    // means waiting a whole interval. It counts from the actual frame: with an interval of 0.5 and
    // frames of 0.2, beats fall at 0.6 and 1.2.
    _lastTimeDealtDamage = _timer;
    if (context.DistanceToTarget() < _config.DamageRadius)
        context.HitTarget(_config.Damage, context.DirectionToTarget() * _config.PushPower);
}

void SpinEnemyAbility::StopSpinning(const EnemyAbilityUsageContext& context)
{
    context.Self->Model()->SetTrigger(_config.RecoveryTrigger);
    DestroyIfAny(_warning);
}

}
