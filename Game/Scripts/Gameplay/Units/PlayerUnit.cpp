/*
 * Runs the player's step as a fixed chain: components, movement, interactions, carrying, mining,
 * then either attacking or hiding the rings, and last the weapon model. HandleAttacking records
 * the target's position, its life and the time; the next step's HandleMovement turns these into
 * the battle stance, and UpdateRings uses them to place the target ring. Three flags steer the
 * chain from outside or between steps: one for input, one for targeting and mining, and one that
 * holds interactions back until he walks. InitializeUnit must have run first, as it creates the
 * model that nearly every handler uses.
 */
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

#include "Engine/Core/Clock.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Effects/IHapticManager.h"
#include "Game/Scripts/Effects/PlayerAttackRangeDisplay.h"
#include "Game/Scripts/Effects/PlayerAttackTargetDisplay.h"
#include "Game/Scripts/Gameplay/Inputs/IPlayerInput.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerAbilityDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/UnitInteractor.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"

namespace Game::Scripts::Gameplay::Units {

namespace {

// Compared with the squared length of the input, so the threshold is a length of 0.1: an input of
// 0.05 gives 0.0025 and counts as standing, one of 0.2 gives 0.04 and moves him.
constexpr float MovingSquaredInput = 0.01f;
// He keeps facing the last target for this long after it was last in range.
constexpr float BattleStanceTime = 1;
constexpr float TargetRingTime = 2;
constexpr float NearRangeFactor = 2; ///< The range ring shows while an enemy is within this many ranges.
constexpr Color HurtFlashColor{1, 0, 0, 1};
constexpr float HurtFlashTime = 0.4f;

}

void PlayerUnit::Describe(Fields& fields)
{
    Unit::Describe(fields);
    fields.Inject(_input);
    fields.Inject(_unitsLifetimeController);
    fields.Inject(_hapticManager);
    fields.Inject(_soundPlayer);
    fields.Inject(_attackTargetDisplay);
    fields.Inject(_attackRangeDisplay);
    fields.Inject(_fullscreenInteraction);
    fields.Inject(_damageDealer);
    fields.Inject(_abilityDamageDealer);
    fields.Required("grabber", _grabber);
    fields.Required("interactor", _interactor);
    fields.Required("attack", _attack);
    fields.Required("breaker", _breaker);
    fields.Data("ring", _ring);
    fields.Required("playerModelTemplate", _playerModelTemplate);
}

// The base call must come first: it clears and refills the component list, so a model added before
// it would be dropped from the list.
void PlayerUnit::InitializeUnit()
{
    Unit::InitializeUnit();

    _damageDealer->SetSource(*this);
    _abilityDamageDealer->SetSource(*this);
    _attack->SetCustomDamageDealer(*_damageDealer);
    Health().SetSimpleBuffs(_simpleBuffs);
    Health().DamageTaken.Subscribe(*this, &PlayerUnit::OnDamageTaken);

    Components::PlayerModel& model = _playerModelTemplate.Instantiate(Position(), Rotation(), &Object());
    _playerModel = model;
    // The base has already gathered and initialised the components, so the model is added by hand
    // to be updated and disposed with them.
    _unitComponents.emplace_back(model);
    _breaker->SetUnitModel(model);
    _grabber->SetUnitModel(model);
    _attack->SetUnitModel(model);

    Movement().RotateTo(Axis::Forward);
}

// Ends the subscription that InitializeUnit made; the two must be changed together.
void PlayerUnit::DisposeUnit()
{
    Unit::DisposeUnit();
    Health().DamageTaken.Unsubscribe(*this);
}

void PlayerUnit::UpdateUnit(float deltaTime)
{
    // The base method tests the lock too, but only for the components; this return is what stops
    // the handlers.
    if (LockForCutscene)
        return;

    Unit::UpdateUnit(deltaTime);
    HandleMovement();
    HandleInteractions(deltaTime);
    HandleCarrying();
    HandleMining();
    // Read after HandleCarrying and HandleMining, so an item dropped in this step no longer keeps
    // him from firing. Passing false twice hides the target ring and tells the range display that
    // nothing is near.
    if (_breaker->IsMining() || _grabber->IsHolding())
        UpdateRings(false, false);
    else
        HandleAttacking();
    UpdateWeaponModel();
}

void PlayerUnit::TogglePlayerInput(bool enable)
{
    _allowPlayerInputs = enable;
    // The ring is optional data, so it may be absent.
    if (_ring)
        _ring->SetActive(enable);
}

void PlayerUnit::ToggleGodmode(float duration)
{
    Health().ToggleInvincibility(true);
    CallAfter(*this, duration, [this] { Health().ToggleInvincibility(false); });
}

void PlayerUnit::HandleMovement()
{
    ApplySpeedFactors();

    // Disabled input reads as zero, so the code below takes the standing branch and clears the
    // destination instead of letting him walk on.
    const Vec2 input = _allowPlayerInputs ? _input->Movement() : Vec2();
    const Vec3 direction = Normalized(Vec3(input.x, 0, input.y));
    const bool isMoving = SquaredLength(input) > MovingSquaredInput;
    // HandleAttacking runs later in the step, so a new target changes his stance one step after it
    // is found.
    const bool isInBattleStance = Time::Now() - _lastAttackTime < BattleStanceTime;
    AnimateMovement(direction, isMoving, isInBattleStance);

    // The stance wins over the walking direction: he can back away from an enemy while still
    // facing it.
    if (isInBattleStance)
        Movement().RotateTo(Normalized(_lastAttackedTagetPosition - Position()));
    else if (isMoving)
        Movement().RotateTo(direction);

    if (isMoving) {
        // The goal is set afresh one unit ahead in each step, so it moves on with him while he is
        // steered, and goes away once he is not.
        Movement().SetDestination(Position() + direction);
        _needsToMoveBeforeCanInteract = false;
    } else {
        Movement().SetDestination(std::nullopt);
    }
}

void PlayerUnit::ApplySpeedFactors()
{
    // The two named multipliers exclude each other, and each branch removes the other's, or both
    // would slow or speed him at once. While he carries, a normalized weight of 0.25 and a carry
    // multiplier of 1.2 give 0.75 * 1.2 = 0.9, and the movement buff does not count.
    if (_grabber->IsHolding()) {
        const float carrySpeed = _simpleBuffs.GetMultiplierFromPercentageValue("CarrySpeed");
        Movement().AddSpeedMultiplier("Grabber", (1 - _grabber->ItemWeightNormalized()) * carrySpeed);
        Movement().RemoveSpeedMultiplier("Buffs");
    } else {
        Movement().RemoveSpeedMultiplier("Grabber");
        Movement().AddSpeedMultiplier("Buffs", _simpleBuffs.GetMultiplierFromPercentageValue("MovementSpeed"));
    }
}

void PlayerUnit::AnimateMovement(Vec3 direction, bool isMoving, bool isInBattleStance)
{
    // In a cutscene the story sets the stance.
    if (_allowPlayerInputs)
        _playerModel->SetBattleMode(isInBattleStance);
    _playerModel->SetMovement(isMoving);

    if (isInBattleStance) {
        const Vec3 toTarget = _lastAttackedTagetPosition - Position();
        const float sideways = direction.x * toTarget.z - direction.z * toTarget.x;
        _playerModel->SetMovementDirection({sideways, glm::dot(direction, Normalized(Flatten(toTarget)))});
    } else {
        // Outside the stance he is turned to where he walks, so the movement is straight ahead or
        // none.
        _playerModel->SetMovementDirection({0, isMoving ? 1 : 0});
    }
}

void PlayerUnit::HandleInteractions(float deltaTime)
{
    // While he is blocked, neither call is made, so progress is neither advanced nor reset.
    // Otherwise it is reset in a step where nothing was performed.
    if (!_needsToMoveBeforeCanInteract && !_interactor->TryPerformInteractions(*this, deltaTime))
        _interactor->TryResetInteractionsProgress();
}

void PlayerUnit::HandleCarrying()
{
    _input->AllowDroppingItems(_grabber->IsHolding());
    if (_grabber->IsHolding()) {
        if (_input->IsDropping()) {
            _grabber->DropItemOnGround();
            // Without this, the next step would run the interactions again on the very spot where
            // he dropped the item.
            BlockInteractionsUntilPlayerMoves();
        } else {
            _grabber->TryPutDownIntoContainer();
        }
    }
    // Asked again rather than remembered, because the branches above may just have emptied his
    // hands.
    _playerModel->SetIsCarrying(_grabber->IsHolding());
}

void PlayerUnit::HandleMining()
{
    _playerModel->SetIsMining(_breaker->IsMining() && _allowAutoAttacking);
    // Full hands, an open fullscreen interaction or switched-off auto attacking each pause the
    // breaker; its calls are skipped, not undone.
    if (!_grabber->IsHolding() && !_fullscreenInteraction->IsInteracting() && _allowAutoAttacking) {
        _breaker->UpdateBreaking();
        _breaker->UpdateSpendingParts();
    }
}

void PlayerUnit::HandleAttacking()
{
    if (!_allowAutoAttacking) {
        UpdateRings(false, false);
        return;
    }
    _attack->UpdateWeaponStatusDisplay();

    const float range = _attack->CurrentWeapon()->AttackDistance;
    Unit* target = nullptr;
    float distance = 0;
    // He counts as a valid target himself and stands at distance 0, so the filter has to leave him
    // out.
    const bool found = _unitsLifetimeController->TryGetClosestUnit(Position(), target, distance,
        [this](const Unit& unit) { return &unit != this && unit.GetIsValidAttackTarget(); });
    // With a range of 5, an enemy at 4 is attacked, while one at 7 is left alone but still lights
    // the range display, as 7 is less than 2 * 5.
    if (found && distance < range) {
        _attack->TryAttack(*target);
        // Recorded whatever TryAttack does, so the stance and the ring follow from a target in
        // range, not from a shot fired.
        _lastAttackedUnit = target;
        _lastAttackedLife = EnemyLife::Of(*target);
        _lastAttackedTagetPosition = target->Position();
        _lastAttackTime = Time::Now();
    }
    UpdateRings(found && distance < NearRangeFactor * range, Time::Now() - _lastAttackTime < TargetRingTime);
}

void PlayerUnit::UpdateRings(bool isEnemyNear, bool isAttacking)
{
    PlayerAttackTargetDisplay& ring = *_attackTargetDisplay;
    // The ring stays where its enemy fell, and does not leap to the one that the pool has made of it.
    if (_lastAttackedUnit && _lastAttackedLife.IsSuperseded()) {
        // With the unit forgotten, the test below fails and the ring hides at this spot, even if
        // the ring time has not run out.
        _lastAttackedUnit = nullptr;
        ring.SetPosition(_lastAttackedTagetPosition);
    }
    if (isAttacking && _lastAttackedUnit) {
        // Both tests are needed, since this runs in every step and would otherwise start the show
        // again while it is still playing. Hiding is guarded in the same way.
        if (!ring.IsShown() && !ring.IsAnimatingShow())
            ring.Show();
        ring.SetFollowTarget(_lastAttackedUnit->Object());
    } else if (!ring.IsHidden() && !ring.IsAnimatingHide()) {
        ring.Hide();
    }
    _attackRangeDisplay->UpdateState(isEnemyNear, isAttacking);
}

void PlayerUnit::UpdateWeaponModel()
{
    // The order is the priority: a load hides all weapons, and mining shows the wrench. If he does
    // neither and auto attacking is off, no branch runs and the last model stays.
    if (_grabber->IsHolding()) {
        _playerModel->EnableWeapon(EWeaponModel::None);
    } else if (_breaker->IsMining()) {
        _playerModel->EnableWeapon(EWeaponModel::Wrench);
        _breaker->UpdateWeaponStatusDisplay();
    } else if (_allowAutoAttacking) {
        _playerModel->EnableWeapon(_attack->CurrentWeapon()->Type);
    }
}

void PlayerUnit::OnDamageTaken(float)
{
    _soundPlayer->PlaySound("hero_hurt", ESoundSource::Gameplay);
    _hapticManager->DoImpact(EImpactPower::Low);
    _playerModel->PlayFlash(HurtFlashColor, HurtFlashTime);
}

}
