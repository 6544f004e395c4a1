/*
 * Casts objects into the world, once or several times in a performance. BeginPerform draws the
 * number of casts and either casts on the spot or leaves the work to Perform, which turns the
 * enemy between casts and spaces them by the wind-up time. Each cast goes through Spawn, which
 * places the main item and the extras along _castDirection, so that direction must be set
 * beforehand.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/SpawnEnemyAbility.h"

#include "Engine/Core/Clock.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPositionReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IUnitLifetimeBindable.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {
constexpr float TurnSpeed = 180;
}

void SpawnEnemyAbilityConfig::ItemToSpawnInfo::Describe(Fields& fields)
{
    fields.Required("itemToSpawn", ItemToSpawn);
    fields.Data("deviationInDegrees", DeviationInDegrees);
    fields.Data("spawnOffsetLocalToPlayer", SpawnOffsetLocalToPlayer);
}

void SpawnEnemyAbilityConfig::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Data("multispawnSettings", MultispawnSettings);
    fields.Data("itemToSpawn", ItemToSpawn);
    fields.Data("warningItem", WarningItem);
    fields.Data("ignorePathObstaclesWhenChecking", IgnorePathObstaclesWhenChecking);
    fields.Data("alignRotation", AlignRotation);
    fields.Data("spawnDistance", SpawnDistance);
    fields.Data("windupTime", WindupTime);
    fields.Data("recoveryTime", RecoveryTime);
    fields.Data("useSpecialAttackAnimation", UseSpecialAttackAnimation);
    fields.Key("specialAttackAnimationTrigger", SpecialAttackAnimationTrigger, "animationTrigger");
    fields.Key("windupBeginSound", WindupBeginSound, "sound");
    fields.Key("windupEndSound", WindupEndSound, "sound");
    fields.Data("enableMulticast", EnableMulticast);
    fields.Data("multicastRange", MulticastRange);
    fields.Data("cancelMulticastIfPlayerCloserThenThreshold", CancelMulticastIfPlayerCloserThenThreshold);
}

std::unique_ptr<EnemyAbility> SpawnEnemyAbilityConfig::GenerateNewAbility() const
{
    return std::make_unique<SpawnEnemyAbility>(*this);
}

bool SpawnEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    // The obstacle check runs only for a target in range, and not at all when the config ignores
    // obstacles.
    return context.DistanceToTarget() < _config.SpawnDistance
        && (_config.IgnorePathObstaclesWhenChecking || !context.IsTargetObstructed());
}

void SpawnEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    EnemyUnit& self = *context.Self;
    _timeSinceStart = 0;
    _spawnedTimes = 0;
    _timesToSpawn = _config.EnableMulticast ? Random().RangeInt(_config.MulticastRange.x, _config.MulticastRange.y) : 1;
    // A warning that still exists from an earlier performance is kept, so there is at most one.
    if (_config.WarningItem && !_warningItemInstance)
        _warningItemInstance = _config.WarningItem.Instantiate(self.Position(), self.Rotation());
    if (_config.UseSpecialAttackAnimation)
        self.Model()->SetTrigger(_config.SpecialAttackAnimationTrigger);
    // An instant cast uses this direction; timed casts take a fresh one in CastNext.
    _castDirection = context.DirectionToTarget();
    context.PlaySound(_config.WindupBeginSound);

    // With no wind-up, no recovery and no multicast there is nothing to wait for. The cast then
    // happens within this call, the walking destination is kept, and the scheduler finds the
    // ability already finished.
    _isBeingPerformed = _config.WindupTime != 0 || _config.RecoveryTime != 0 || _config.EnableMulticast;
    if (_isBeingPerformed)
        self.Movement().SetDestination(std::nullopt);
    else
        Spawn(context);
}

void SpawnEnemyAbility::Perform(const EnemyAbilityUsageContext& context)
{
    // Without a target the remaining casts are dropped.
    if (!context.Target) {
        _isBeingPerformed = false;
        return;
    }
    _timeSinceStart += context.DeltaTime;
    const float distance = context.DistanceToTarget();
    const float threshold = _config.CancelMulticastIfPlayerCloserThenThreshold;

    if (_timeSinceStart < _config.WindupTime)
        TurnToTarget(context);
    else if (_spawnedTimes >= _timesToSpawn || distance <= threshold)
        _isBeingPerformed = distance >= threshold && _timeSinceStart < _config.RecoveryTime;
    else if (_timeSinceStart > _config.WindupTime * static_cast<float>(_spawnedTimes + 1))
        CastNext(context);
    else
        TurnToTarget(context);
}

void SpawnEnemyAbility::TurnToTarget(const EnemyAbilityUsageContext& context) const
{
    context.TurnToTarget(TurnSpeed * Time::Delta());
    // The warning snaps to the full bearing, while the enemy itself turns at a limited rate.
    if (_warningItemInstance)
        _warningItemInstance->SetRotation(context.RotationToTarget());
}

void SpawnEnemyAbility::CastNext(const EnemyAbilityUsageContext& context)
{
    // The sound and trigger announce the cast after this one, since BeginPerform announced the
    // first. Of three casts, the first two calls announce and the last does not.
    if (++_spawnedTimes < _timesToSpawn) {
        context.PlaySound(_config.WindupBeginSound);
        context.Self->Model()->SetTrigger(_config.SpecialAttackAnimationTrigger);
    }
    _castDirection = context.DirectionToTarget();
    Spawn(context);
}

void SpawnEnemyAbility::Spawn(const EnemyAbilityUsageContext& context) const
{
    EnemyUnit& self = *context.Self;
    const Vec3 aim = context.Target ? context.Target->Position() : self.Position();
    // The direction is not flattened, so an aligned item also tilts towards a target that stands
    // higher or lower.
    const Quat castRotation = _config.AlignRotation ? LookRotation(_castDirection) : Quat();
    const auto spawn = [&](Template<> item, Vec3 position, Quat rotation) {
        // The main item is optional, so a config can spawn the extras alone.
        if (!item)
            return;
        SceneObject& object = item.Instantiate(position, rotation);
        // Both components are optional: one tells the object where to aim, the other ties it to
        // this enemy's lifetime.
        if (auto* receiver = object.GetComponent<IPositionReceiver>())
            receiver->ReceivePosition(aim);
        if (auto* bindable = object.GetComponent<IUnitLifetimeBindable>())
            bindable->BindToUnitLifetime(self);
    };

    context.PlaySound(_config.WindupEndSound);
    spawn(_config.ItemToSpawn, self.Position(), castRotation);
    for (const SpawnEnemyAbilityConfig::ItemToSpawnInfo& extra : _config.MultispawnSettings) {
        // The offset is taken in the enemy's own space and so follows its current facing, not the
        // cast direction. The deviation turns the item relative to the cast: extras at -15 and 15
        // degrees form a fan of three with the main item.
        spawn(extra.ItemToSpawn, self.Object().TransformPoint(extra.SpawnOffsetLocalToPlayer),
            castRotation * Yaw(extra.DeviationInDegrees));
    }
}

}
