/*
 * Carries out a leap as a timeline measured from BeginPerform: wind-up, flight, landing, recovery.
 * Perform picks the phase from the elapsed time alone, while two flags make the landing and the
 * recovery trigger happen once per leap. The start and end points are fixed at the beginning, so
 * the target can walk out from under the leap.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/JumpEnemyAbility.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {
constexpr float TurnSpeed = 180;
}

void JumpAbilityConfig::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Required("minMaxDistanceToCheck", MinMaxDistanceToCheck);
    fields.Data("landingWarning", LandingWarning);
    fields.Required("landingExplosion", LandingExplosion);
    fields.Required("jumpTime", JumpTime);
    fields.Required("jumpHeight", JumpHeight);
    fields.Data("windupTime", WindupTime);
    fields.Data("recoveryTime", RecoveryTime);
    fields.Key("windupTrigger", WindupTrigger, "animationTrigger");
    fields.Key("jumpTrigger", JumpTrigger, "animationTrigger");
    fields.Key("recoveryTrigger", RecoveryTrigger, "animationTrigger");
    fields.Data("shakeOnLand", ShakeOnLand);
    fields.Check(static_cast<bool>(LandingExplosion), "landingExplosion", "a template");
    // Perform divides by it to get the flight's progress.
    fields.Check(JumpTime > 0, "jumpTime", "more than 0");
}

std::unique_ptr<EnemyAbility> JumpAbilityConfig::GenerateNewAbility() const
{
    return std::make_unique<JumpEnemyAbility>(*this);
}

bool JumpEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    const float distance = context.DistanceToTarget();
    const Vec2 band = _config.MinMaxDistanceToCheck;
    // Both ends of the band are exclusive. With a band of 3 to 8, a distance of 5 passes and 3
    // does not; 10 passes only when the way is blocked.
    return (band.x < distance && distance < band.y) || context.IsTargetObstructed();
}

void JumpEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    _isBeingPerformed = true;
    _startPosition = Flatten(context.Self->Position());
    _endPosition = Flatten(context.Target->Position());
    // The same object serves every leap, so whatever the last one left must be reset.
    _spawnedLandingExplosion = _playedRecovery = false;
    _timeSinceStart = 0;
    context.Self->Model()->SetTrigger(_config.WindupTrigger);
    if (_config.LandingWarning)
        _landingWarning = _config.LandingWarning.Instantiate(_endPosition);
}

void JumpEnemyAbility::Perform(const EnemyAbilityUsageContext& context)
{
    const float before = std::exchange(_timeSinceStart, _timeSinceStart + context.DeltaTime);
    if (_timeSinceStart < _config.WindupTime) {
        WindUp(context);
        return;
    }
    // True in the one step that crosses the moment: with a wind-up of 0.5, the step from 0.48 to
    // 0.52 fires the trigger and later ones do not.
    if (HasReached(before, _timeSinceStart, _config.WindupTime))
        context.Self->Model()->SetTrigger(_config.JumpTrigger);

    // Once in the air the leap needs no target, and ending it there could drop the enemy into a wall.
    const float progress = (_timeSinceStart - _config.WindupTime) / _config.JumpTime;
    // With a wind-up of 0.5 and a jump time of 1, an elapsed time of 1 gives progress 0.5. The
    // first step at 1 or beyond lands, and recovery starts with the step after it.
    if (progress < 1)
        Fly(context.Self->Object(), progress);
    else if (!_spawnedLandingExplosion)
        Land(context);
    else
        Recover(context);
}

void JumpEnemyAbility::WindUp(const EnemyAbilityUsageContext& context)
{
    if (context.Target) {
        context.TurnToTarget(TurnSpeed * context.DeltaTime);
    } else {
        // Land will not run for this leap, so the warning has to be removed here.
        _isBeingPerformed = false;
        DestroyIfAny(_landingWarning);
    }
}

void JumpEnemyAbility::Fly(SceneObject& self, float progress) const
{
    // Half a sine wave: zero at both ends and highest midway. With a height of 4, progress 0.25
    // gives about 2.8 and 0.5 gives 4.
    const float height = std::sin(Pi * progress) * _config.JumpHeight;
    self.SetPosition(Lerp(_startPosition, _endPosition, progress) + Axis::Up * height);
}

void JumpEnemyAbility::Land(const EnemyAbilityUsageContext& context)
{
    // This also makes LandingPoint return nothing.
    _spawnedLandingExplosion = true;
    DestroyIfAny(_landingWarning);
    context.Camera->Shake(_config.ShakeOnLand);
    _config.LandingExplosion.Instantiate(context.Self->Position());
}

void JumpEnemyAbility::Recover(const EnemyAbilityUsageContext& context)
{
    if (!std::exchange(_playedRecovery, true))
        context.Self->Model()->SetTrigger(_config.RecoveryTrigger);
    if (_timeSinceStart <= _config.WindupTime + _config.JumpTime + _config.RecoveryTime)
        return;
    // Restarting in place keeps _isBeingPerformed true, so the scheduler sees one long performance
    // and its cooldown clock does not move between the leaps.
    if (context.Target && context.IsTargetObstructed())
        BeginPerform(context);
    else
        _isBeingPerformed = false;
}

}
