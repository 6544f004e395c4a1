/*
 * Runs an enemy through its life, which may be one of several for the same pooled object.
 * InitializeUnit opens the life and DisposeUnit closes it. In between, UpdateUnit looks for a
 * target, deals contact damage and then lets an ability, the pursuit or the passive abilities have
 * the frame. The two behaviours, one for having no target and one for having one, share a single
 * context. OnDeath gives the model up as a corpse, so DisposeUnit destroys only the model of an
 * enemy that leaves without dying.
 */
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitStatusEffects.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitTargetSearch.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Gameplay::Units {

namespace {
// Shorter than StartDelay, so for about 0.2 seconds an enemy can be targeted before it acts.
constexpr float TargetableAge = 1.6f;
constexpr float StartDelay = 1.8f;
constexpr float ContactMargin = 0.2f;
constexpr float EarliestFirstGrunt = 0.3f; ///< Of the interval.
}

void EnemyUnit::Describe(Fields& fields)
{
    Unit::Describe(fields);
    fields.Required("drop", _drop);
    fields.Required("statusEffects", _statusEffects);
    fields.Required("abilityUser", _abilityUser);
    fields.Required("targetSearch", _targetSearch);
    fields.Data("enableLogs", _enableLogs);
    fields.Data("gruntVolume", _gruntVolume);
    fields.Data("gruntInterval", _gruntInterval);
    fields.Data("gruntingZombieChance", _gruntingZombieChance);
    fields.Inject(_gameTimeProvider);
    fields.Inject(_playerUnitReference);
    fields.Inject(_map);
    fields.Inject(_soundPlayer);
    fields.Inject(_physicsQuery);
}

EnemyModel* EnemyUnit::Model() const
{
    return _model.Get();
}

void EnemyUnit::SetModel(Template<EnemyModel> modelTemplate)
{
    _model = modelTemplate.Instantiate(Position(), Rotation(), &Object());
}

void EnemyUnit::SetBehavior(std::unique_ptr<EnemyBehavior> noTarget, std::unique_ptr<EnemyBehavior> hasTarget)
{
    _noTargetBehavior = std::move(noTarget);
    _hasTargetBehavior = std::move(hasTarget);
}

void EnemyUnit::EnableGrunting(bool canGrunt)
{
    _canGrunt = canGrunt && DecorRandom().Value() < _gruntingZombieChance;
    // With an interval of 10 the first grunt comes after 3 to 10, so enemies that appear together
    // do not grunt together.
    if (_canGrunt)
        _timeUntilGrunt = DecorRandom().Range(EarliestFirstGrunt * _gruntInterval, _gruntInterval);
}

bool EnemyUnit::GetIsValidAttackTarget() const
{
    return _gameTimeProvider->TimeSinceStart() > _spawnTime + TargetableAge;
}

// The model and position must be set before this runs, as both are copied into the context.
void EnemyUnit::InitializeUnit()
{
    Unit::InitializeUnit();
    // Ends the match with every EnemyLife taken in an earlier life of this object.
    ++_lifeNumber;
    _isInPlay = true;
    _simpleBuffs = {};
    Health().SetSimpleBuffs(_simpleBuffs);
    Health().DamageTaken.Subscribe(*this, &EnemyUnit::OnDamageTaken);
    // Assigning the whole context also resets the fields not named here, such as the attack
    // target, so none carries over from the last life.
    _behaviorContext = {
        .Transform = Object(),
        .Movement = Movement(),
        .GameTimeProvider = _gameTimeProvider,
        .PhysicsQuery = _physicsQuery,
        .SpawnPosition = Position(),
        .Map = _map,
        .Model = _model,
    };
    _spawnTime = _gameTimeProvider->TimeSinceStart();
}

void EnemyUnit::UpdateUnit(float deltaTime)
{
    // A lock stops the animation, the base update and the contact timer as well as the behaviour.
    if (LockForCutscene)
        return;
    _model->UpdateAnimationController(deltaTime);
    Unit::UpdateUnit(deltaTime);
    // Animation and the base update above already run during the start delay; only targeting and
    // attacks wait.
    if (_gameTimeProvider->TimeSinceStart() < _spawnTime + StartDelay || !_behaviorIsActive)
        return;

    if (_contactDamageCounter > 0)
        _contactDamageCounter -= deltaTime;
    _model->SetMovementSpeed(Length(Movement().Velocity()));
    // Comes before the target is read, so one found in this frame can be acted on in this frame.
    UpdateTargets();
    Unit* target = FirstValidTarget();
    if (target)
        DealContactDamage(*target);

    // An ability under way holds the enemy still. The destination is cleared after UpdateTargets,
    // which may just have let the wandering behaviour set one.
    if (_abilityUser->IsPerformingAbility()) {
        _abilityUser->UpdateAbilities(deltaTime, *this, target);
        Movement().SetDestination(std::nullopt);
        _model->SetIsMoving(false);
    } else if (target) {
        Pursue(*target, deltaTime);
    } else if (_useAbilitiesWhilePassive) {
        // The player is handed over although it is not a target, so these abilities work without
        // the enemy giving chase.
        _abilityUser->UpdateAbilities(deltaTime, *this, _playerUnitReference.Get());
    }
}

void EnemyUnit::UpdateTargets()
{
    if (HasTarget()) {
        _noTargetBehavior->UpdateBehaviorPassive(_behaviorContext);
    } else if (Unit* found = _targetSearch->GetTarget()) {
        // Taken from the search once it is ours, or the same find could be reported again later.
        _targetSearch->ConsumeTarget();
        if (!_targets)
            _targets.emplace();
        _targets->emplace_back(found);
    } else {
        _noTargetBehavior->UpdateBehaviorActive(_behaviorContext);
    }
}

// Returns the first valid entry in list order, not the nearest. Invalid ones are passed over but
// stay listed, as a unit too young to be attacked becomes valid later.
Unit* EnemyUnit::FirstValidTarget() const
{
    if (!_targets)
        return nullptr;
    for (const Ref<Unit>& target : *_targets) {
        if (target && target->GetIsValidAttackTarget())
            return target.Get();
    }
    return nullptr;
}

void EnemyUnit::DealContactDamage(Unit& target)
{
    // Sizes of 0.5 and 0.4 make contact below a distance of 1.1. The counter is shared by all
    // targets, so changing target does not allow an earlier hit.
    if (_contactDamageCounter > 0
        || Distance(Position(), target.Position()) >= UnitSize() + target.UnitSize() + ContactMargin)
        return;
    target.Health().DealDamage(_contactDamage, EDamageType::Contact);
    _contactDamageCounter = ContactInterval;
}

void EnemyUnit::Pursue(Unit& target, float deltaTime)
{
    if (IsCutOffFrom(target)) {
        // Forgets all targets, not just this one. The list is emptied but kept, and OnDeath still
        // takes it as a sign that the enemy once had a target.
        _targets->clear();
        return;
    }
    _abilityUser->UpdateAbilities(deltaTime, *this, &target);
    // The context must hold the current target and damage time before the behaviour reads it in
    // the call below.
    _behaviorContext.AttackTarget = target;
    _behaviorContext.LastTimeTookDamage = Health().LastTimeTookDamage();
    _hasTargetBehavior->UpdateBehaviorActive(_behaviorContext);
    UpdateGrunt(deltaTime);
}

bool EnemyUnit::IsCutOffFrom(const Unit& target) const
{
    const int ownPart = _map->GetPartThatContainPoint(Position());
    const int targetPart = _map->GetPartThatContainPoint(target.Position());
    // The wall test is skipped within one part, where it cannot change the answer. With logs on it
    // runs anyway, just to be printed.
    if (ownPart == targetPart && !_enableLogs)
        return false;
    const bool isBehindWall = _behaviorContext.Obstacles.IsWallBetween(Position(), target.Position());
    if (_enableLogs)
        Log::Info("{} {} {}", ownPart, targetPart, isBehindWall);
    return ownPart != targetPart && isBehindWall;
}

void EnemyUnit::UpdateGrunt(float deltaTime)
{
    if (!_canGrunt)
        return;
    _timeUntilGrunt -= deltaTime;
    if (_timeUntilGrunt >= 0)
        return;
    _soundPlayer->PlaySound("zombie_grunt", Position(), _gruntVolume, ESoundSource::Gameplay);
    _model->PlayGruntFX();
    // Set to the full interval, so the time overshot in a long frame is dropped and grunts never
    // pile up.
    _timeUntilGrunt = _gruntInterval;
}

void EnemyUnit::OnDamageTaken(float)
{
    // OnDeath and DisposeUnit both let go of the model, so damage may be reported when there is
    // none.
    if (!_model)
        return;
    _model->PlayFlash();
    // The direction runs from the player to the enemy, so blood flies away from the player
    // whatever dealt the damage.
    _model->SplashBlood(Normalized(Position() - _playerUnitReference->Position()));
}

void EnemyUnit::OnDeath()
{
    // One shot down in the middle of a jump must not leave its body and coins in the air.
    Object().SetPosition(Flatten(Position()));
    // An enemy that never had a target list dies without these abilities. With a list but no valid
    // entry they still run, with a null target.
    if (_targets)
        _abilityUser->TriggerDeathAbilities(*this, FirstValidTarget());
    _drop->Drop();
    // Letting go of the model here keeps DisposeUnit from destroying it, so the body can stay
    // after the enemy returns to the pool.
    if (EnemyModel* model = std::exchange(_model, nullptr).Get()) {
        _soundPlayer->PlaySound("zombie_death", ESoundSource::Gameplay);
        model->SetDeath(true);
    }
}

void EnemyUnit::DisposeUnit()
{
    // The pool does not notice a second release.
    if (!std::exchange(_isInPlay, false))
        return;
    Unit::DisposeUnit();
    _abilityUser->Dispose();
    Health().DamageTaken.Unsubscribe(*this);

    // Nothing of this life may show in the next.
    _targets.reset();
    _targetSearch->ConsumeTarget();
    _drop->SetDropMultiplier(1);
    LockForCutscene = false;
    // Still set only if the enemy did not die, as when EnemySpawner clears a wave.
    if (EnemyModel* model = std::exchange(_model, nullptr).Get())
        model->Object().Destroy();

    // Stays last, because once released the object can be handed out as another enemy.
    if (_disposeBehavior)
        _disposeBehavior(*this);
    else
        Object().Destroy();
}

}
