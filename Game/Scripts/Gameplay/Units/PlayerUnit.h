/*
 * Declares the player unit, whose members fall into three groups: services that are injected,
 * parts of his object that are named in the data, and state that the handlers pass to each other
 * from step to step. The first two are filled by Describe and given their links to each other in
 * InitializeUnit, so the accessors are of use only after that. Other code steers him through the
 * toggles, which set flags that take effect when UpdateUnit next runs.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"
#include "Game/Scripts/Gameplay/Units/UnitSimpleBuffs.h"

namespace Game::Scripts::Effects {
class IHapticManager;
class PlayerAttackRangeDisplay;
class PlayerAttackTargetDisplay;
}
namespace Game::Scripts::Utils {
class FullscreenInteraction;
}
namespace Game::Scripts::Gameplay::Inputs {
class IPlayerInput;
}
namespace Game::Scripts::Gameplay::LevelGoals {
class PlayerItemBreaker;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class PlayerAbilityDamageDealer;
class PlayerDamageDealer;
}
namespace Game::Scripts::Gameplay::Units::Components::Grabbing {
class UnitGrabber;
}
namespace Game::Scripts::Gameplay::Units::Components::Interactions {
class UnitInteractor;
}

namespace Game::Scripts::Gameplay::Units {

class UnitsLifetimeController;

/// The survivor. Each step he walks where he is steered, uses the zones he stands in, carries or mines, and
/// otherwise fires at the nearest enemy in range.
class PlayerUnit final : public Unit {
public:
    void Describe(Fields& fields) override;

    // Holds whatever his health is, so a caller that wants a living player must ask IsUnitDead as
    // well.
    bool GetIsValidAttackTarget() const override { return true; }
    void InitializeUnit() override;
    void UpdateUnit(float deltaTime) override;
    void DisposeUnit() override;

    UnitGrabber& Grabber() const { return *_grabber; }
    UnitInteractor& Interactor() const { return *_interactor; }
    PlayerSpecializedAttack& Attack() const { return *_attack; }
    PlayerItemBreaker& Breaker() const { return *_breaker; }
    UnitSimpleBuffs& SimpleBuffs() { return _simpleBuffs; }
    const UnitSimpleBuffs& SimpleBuffs() const { return _simpleBuffs; }

    /// The ring at his feet shows only while he can be steered.
    void TogglePlayerInput(bool enable);
    /// Targeting, firing and mining.
    void ToggleAutoAttacking(bool enable) { _allowAutoAttacking = enable; }
    // Lifted by HandleMovement at the first input above its threshold; with input disabled, the
    // block stays.
    void BlockInteractionsUntilPlayerMoves() { _needsToMoveBeforeCanInteract = true; }
    /// Invincible for `duration` scaled seconds.
    void ToggleGodmode(float duration);

private:
    void HandleMovement();
    void ApplySpeedFactors();
    void AnimateMovement(Vec3 direction, bool isMoving, bool isInBattleStance);
    void HandleInteractions(float deltaTime);
    void HandleCarrying();
    void HandleMining();
    void HandleAttacking();
    // Must also run in steps without an attack, since this is where the target ring gets hidden.
    void UpdateRings(bool isEnemyNear, bool isAttacking);
    void UpdateWeaponModel();
    void OnDamageTaken(float damage);

    Ref<IPlayerInput> _input;
    UnitsLifetimeController* _unitsLifetimeController = nullptr;
    IHapticManager* _hapticManager = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;
    Ref<PlayerAttackTargetDisplay> _attackTargetDisplay;
    Ref<PlayerAttackRangeDisplay> _attackRangeDisplay;
    FullscreenInteraction* _fullscreenInteraction = nullptr;
    PlayerDamageDealer* _damageDealer = nullptr;
    PlayerAbilityDamageDealer* _abilityDamageDealer = nullptr;

    Ref<UnitGrabber> _grabber;
    Ref<UnitInteractor> _interactor;
    Ref<PlayerSpecializedAttack> _attack;
    Ref<PlayerItemBreaker> _breaker;
    // Optional; test it before use.
    Ref<SceneObject> _ring;
    // Instantiated as a child of his object in InitializeUnit, once for each call.
    Template<Components::PlayerModel> _playerModelTemplate;

    // Also handed to his health, so damage and movement draw on the same set of buffs.
    UnitSimpleBuffs _simpleBuffs;
    // A copy, refreshed while the target is in range, so that the stance and the ring still have a
    // place to point at when the enemy is gone.
    Vec3 _lastAttackedTagetPosition;
    // Set together with the life below. The object alone is not enough, as a pooled enemy can
    // return as another one under the same reference.
    Ref<Unit> _lastAttackedUnit;
    EnemyLife _lastAttackedLife;
    // Starts far in the past: at time 0 the difference is 999, well over the stance and ring
    // times, so he does not begin in battle.
    float _lastAttackTime = -999; ///< Scaled time at which a target was last in range.
    bool _allowPlayerInputs = true;
    bool _allowAutoAttacking = true;
    // Set after an item is dropped by hand, cleared by walking.
    bool _needsToMoveBeforeCanInteract = false;
};

}
