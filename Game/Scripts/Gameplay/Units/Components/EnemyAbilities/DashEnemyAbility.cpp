/*
 * Makes an enemy charge in a straight line after showing where it will go. Perform picks a phase
 * at each update from the elapsed time, the distance travelled and the rest timer: Telegraph,
 * Charge, then Rest. Charge and Rest share `_velocity` and move through TryMove and TryHitPlayer.
 * An obstacle or a hit calls BounceBack, which also ends the charge by marking its distance as
 * used up.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/DashEnemyAbility.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {
constexpr float FullWarningLead = 0.2f; ///< Seconds for which the strip is full before the charge.
constexpr float TurnSpeed = 360;
constexpr float LookAhead = 1;
constexpr float HitRadius = 0.7f;
constexpr float SlowestHarmfulSpeed = 1;
// Reverses the velocity and halves it.
constexpr float Rebound = -0.5f;
constexpr float RestBraking = 10; ///< Over the rest time.
}

void DashEnemyAbilityConfig::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Required("distance", Distance);
    fields.Required("speed", Speed);
    fields.Required("dashWarning", DashWarning);
    fields.Key("warningSound", WarningSound, "sound");
    fields.Required("dashWarningTime", DashWarningTime);
    fields.Data("afterDashRestTime", AfterDashRestTime);
    fields.Required("damage", Damage);
    fields.Data("pushPower", PushPower);
    fields.Check(Speed > 0, "speed", "more than 0");
    // The ability's constructor makes two copies of this template, so it must be set.
    fields.Check(static_cast<bool>(DashWarning), "dashWarning", "a template");
}

std::unique_ptr<EnemyAbility> DashEnemyAbilityConfig::GenerateNewAbility() const
{
    return std::make_unique<DashEnemyAbility>(*this);
}

// Both strips are made once, hidden, and reused for each dash until Dispose destroys them.
DashEnemyAbility::DashEnemyAbility(const DashEnemyAbilityConfig& config)
    : EnemyAbility(config.Cooldown)
    , _config(config)
    , _growingWarningInstance(config.DashWarning.Instantiate())
    , _fullWarningInstance(config.DashWarning.Instantiate())
{
    ShowWarnings(false);
}

bool DashEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    // Starts just when the target is nearer than the length of the charge, with nothing in
    // between.
    return context.DistanceToTarget() < _config.Distance && !context.IsTargetObstructed();
}

void DashEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    _isBeingPerformed = true;
    // Perform chooses its phase from these three, so a value left from the last dash would skip a
    // phase.
    _traveledDistance = _timeSinceAbilityUseStart = _recoveryTimer = 0;
    _dashDirection = context.DirectionToTarget();
    context.Self->Movement().SetDestination(std::nullopt);
    context.Self->Model()->SetAttack();
    context.PlaySound(_config.WarningSound);
}

// With a warning of 1 s, a distance of 6 and a speed of 12, an unhindered dash warns for 1 s,
// charges for about 0.5 s, then rests for AfterDashRestTime.
void DashEnemyAbility::Perform(const EnemyAbilityUsageContext& context)
{
    _timeSinceAbilityUseStart += context.DeltaTime;
    const bool canGoOn = context.Target && _growingWarningInstance && _fullWarningInstance;
    const bool isTelegraphing = _timeSinceAbilityUseStart < _config.DashWarningTime;
    // Comes before the phases so that the strips are also hidden when the dash is broken off, as
    // when the target is gone.
    ShowWarnings(canGoOn && isTelegraphing);

    if (!canGoOn)
        _isBeingPerformed = false;
    else if (isTelegraphing)
        Telegraph(context);
    else if (_traveledDistance < _config.Distance)
        Charge(context);
    else if (_recoveryTimer < _config.AfterDashRestTime)
        Rest(context);
    else
        _isBeingPerformed = false;
}

void DashEnemyAbility::Dispose()
{
    DestroyIfAny(_growingWarningInstance);
    DestroyIfAny(_fullWarningInstance);
}

void DashEnemyAbility::ShowWarnings(bool show)
{
    for (SceneObject* warning : {_growingWarningInstance.Get(), _fullWarningInstance.Get()}) {
        // Either strip may already have been destroyed.
        if (warning)
            warning->SetActive(show);
    }
}

void DashEnemyAbility::Telegraph(const EnemyAbilityUsageContext& context)
{
    // The aim is locked half way, which is what makes the charge dodgeable.
    if (_timeSinceAbilityUseStart < _config.DashWarningTime / 2)
        _dashDirection = context.DirectionToTarget();

    // Stretches a strip along its forward axis to a share of the charge's length.
    const auto lay = [&](SceneObject& warning, float share) {
        warning.SetPosition(context.Self->Position());
        warning.SetRotation(LookRotation(_dashDirection));
        warning.SetLocalScale({1, 1, _config.Distance * share});
    };
    // With a warning of 1 s the strip grows for 0.8 s: at 0.4 s it is half as long as the full
    // one. A warning of 0.2 s or less leaves no time to grow, so it is full from the start.
    const float growTime = _config.DashWarningTime - FullWarningLead;
    lay(*_fullWarningInstance, 1);
    lay(*_growingWarningInstance, growTime > 0 ? Clamp01(_timeSinceAbilityUseStart / growTime) : 1);
    // The body goes on turning after the aim is locked, but the charge follows `_dashDirection`.
    context.TurnToTarget(TurnSpeed * context.DeltaTime);
}

void DashEnemyAbility::Charge(const EnemyAbilityUsageContext& context)
{
    _velocity = _dashDirection * _config.Speed;
    const Vec3 step = _velocity * context.DeltaTime;
    if (TryMove(context, step))
        _traveledDistance += _config.Speed * context.DeltaTime;
    else
        BounceBack();
    TryHitPlayer(context, step);
}

void DashEnemyAbility::Rest(const EnemyAbilityUsageContext& context)
{
    // An update of 0.02 s in a rest of 1 s keeps 0.8 of the velocity. The lower bound stops a long
    // update from reversing it. Perform comes here while the timer is below the rest time, so the
    // divisor is above 0.
    _velocity *= std::max(0.0f, 1 - RestBraking * context.DeltaTime / _config.AfterDashRestTime);
    const Vec3 step = _velocity * context.DeltaTime;
    if (TryMove(context, step))
        TryHitPlayer(context, step);
    else
        BounceBack();
    _recoveryTimer += context.DeltaTime;
}

// Probes a fixed LookAhead in front, not just the step, so the enemy stops short of an obstacle.
// When blocked it leaves the position as it was.
bool DashEnemyAbility::TryMove(const EnemyAbilityUsageContext& context, Vec3 step)
{
    const Vec3 position = context.Self->Position();
    if (!_obstacles.IsClear(position, position + Normalized(step) * LookAhead))
        return false;
    context.Self->Object().SetPosition(position + step);
    return true;
}

void DashEnemyAbility::TryHitPlayer(const EnemyAbilityUsageContext& context, Vec3 step)
{
    // Once braking has slowed the enemy below this speed, touching it does no harm.
    if (Length(_velocity) < SlowestHarmfulSpeed)
        return;
    // The cast starts HitRadius behind and is longer by as much, so it also covers the ground the
    // enemy stands on. A step of 0.24 casts 0.94 and ends 0.24 ahead.
    const Vec3 origin = context.Self->Position() - Normalized(step) * HitRadius;
    if (!Service<PhysicsWorld>().SphereCast(origin, HitRadius, step, Length(step) + HitRadius, _playerMask))
        return;
    context.HitTarget(_config.Damage, context.Self->Forward() * _config.PushPower);
    BounceBack();
}

void DashEnemyAbility::BounceBack()
{
    // Makes the distance test in Perform fail, so the next update rests. In Rest it changes
    // nothing, and just the velocity turns: 12 forward becomes 6 back.
    _traveledDistance = _config.Distance;
    _velocity *= Rebound;
}

}
