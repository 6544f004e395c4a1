/*
 * Runs a stationary hand that strikes when the player is near and can be broken by hits. Tick, on
 * the game loop, starts the Strike coroutine, which turns the hand until an animation event calls
 * LandStrike, then waits out the recovery. `_canAttack` keeps strikes from overlapping, and
 * `_hasStrikeLanded` carries the event back to the waiting coroutine. ReceiveDamage counts
 * `_health` down on its own path and ends in Die; the strike code checks that count, so a dead
 * hand deals no damage.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ZombieHand.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Effects/MeshFlash.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

constexpr float TurnSpeed = 180; ///< Degrees a second.
constexpr float RiseTime = 1;    ///< From the start of its recovery until it can strike again.
constexpr float DeathTime = 2;
// Size of the overlap buffer, and so the most colliders one strike can hurt.
constexpr std::size_t MaxVictims = 5;

}

void ZombieHand::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Inject(_playerUnit);
    fields.Inject(_gameTimeProvider);
    fields.Required("hitsToDestroy", _hitsToDestroy);
    fields.Required("recoveryTime", _recoveryTime);
    fields.Required("animationController", _animationController);
    fields.Required("meshRenderer", _meshRenderer);
    fields.Required("events", _events);
    fields.Required("damage", _damage);
    fields.Key("soundOnHitSelf", _soundOnHitSelf, "sound");
    fields.Key("soundOnAttackHit", _soundOnAttackHit, "sound");
    fields.Required("playerScanRadius", _playerScanRadius);
    fields.Required("damageForwardOffset", _damageForwardOffset);
    fields.Required("damageRadius", _damageRadius);
    fields.Required("hitParticles", _hitParticles);
    fields.Required("rotationTarget", _rotationTarget);
    fields.Required("healthBar", _healthBar);
    fields.Required("warning", _warning);
    fields.Check(_hitsToDestroy > 0, "hitsToDestroy", "at least 1");
}

void ZombieHand::Start()
{
    _health = _hitsToDestroy;
    _playerMask = LayerMask::Of({"Player"});
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &ZombieHand::Tick);
    _rotationTarget->SetRotation(Yaw(Random().Range(0, 360)) * _rotationTarget->Rotation());
    _healthBar->SetValue(1);
    // The bar is full but hidden until ReceiveDamage shows it at the first hit.
    _healthBar->Hide(true).Detach();
}

void ZombieHand::Tick(float deltaTime)
{
    _animationController->Step(deltaTime);
    if (_health > 0 && _canAttack && IsRunning()
        && Service<PhysicsWorld>().CheckSphere(Position(), _playerScanRadius, _playerMask))
        Strike().Detach();
}

// Takes one strike from wind-up to readiness. With a `recoveryTime` of 3 the hand can strike again
// about 4 s after the blow lands, as RiseTime adds 1.
Task<> ZombieHand::Strike()
{
    _canAttack = false;
    // Must be cleared before the wait below, or the flag left by the previous strike would end the
    // turning at once.
    _hasStrikeLanded = false;
    _warning->SetActive(true);
    _animationController->SetTrigger("Attack");
    _events->AddOneTimeCallback("DealDamage", *this, [this] { LandStrike(); });

    while (!_hasStrikeLanded) {
        // A hand that dies while winding up leaves `_canAttack` false, and no recovery follows.
        if (_health <= 0)
            co_return;
        const Quat toPlayer = LookRotation(_playerUnit->Position() - Position());
        // Turns at a limited rate, 3 degrees in a frame of 1/60 s, so a quick player can get out
        // of its line.
        _rotationTarget->SetRotation(RotateTowards(_rotationTarget->Rotation(), toPlayer, TurnSpeed * Time::Delta()));
        co_await NextFrame();
    }

    co_await Delay(_recoveryTime);
    _animationController->SetTrigger("Recover");
    co_await Delay(RiseTime);
    _canAttack = true;
}

// Runs from the "DealDamage" animation event. It sets the flag before checking for death, so the
// loop in Strike is released either way.
void ZombieHand::LandStrike()
{
    _hasStrikeLanded = true;
    _warning->SetActive(false);
    if (_health <= 0 || !IsRunning())
        return;

    std::array<Collider*, MaxVictims> results;
    const LayerMask victims = LayerMask::Of({"Player", "EnemyUnits"});
    const std::size_t count = Service<PhysicsWorld>().OverlapSphere(StrikeCenter(), _damageRadius, victims, results);
    // Just the first `count` entries were filled in; the rest of the array is uninitialised.
    for (const Collider* collider : std::span(results).first(count)) {
        if (auto* damageable = collider->GetComponent<IDamageable>())
            CustomDamageDealer::Empty().DealDamage(*damageable, _damage, EDamageType::Regular);
    }
    _hitParticles->Play();
    _soundPlayer->PlaySound(_soundOnAttackHit, ESoundSource::Gameplay);
}

// Follows the turned part rather than the player, so the blow falls where the hand faces. The wire
// shape uses the same point.
Vec3 ZombieHand::StrikeCenter() const
{
    return Position() + _rotationTarget->Forward() * _damageForwardOffset;
}

// Each accepted call costs one hit. With `hitsToDestroy` at 4 the first leaves the bar at 0.75.
void ZombieHand::ReceiveDamage(bool& givePartsOnHit)
{
    // Set ahead of the early return, so the caller gets an answer even from a dead hand.
    givePartsOnHit = false;
    if (!IsAlive() || _health <= 0)
        return;

    if (!_healthBar->Object().IsActiveSelf())
        _healthBar->Show().Detach();
    --_health;
    _healthBar->SetValue(static_cast<float>(_health) / static_cast<float>(_hitsToDestroy));
    _soundPlayer->PlaySound(_soundOnHitSelf, ESoundSource::Gameplay);
    MeshFlash::Flash(*_meshRenderer);
    if (_health == 0)
        Die();
}

// Reached once, since ReceiveDamage turns away further hits when `_health` is 0.
void ZombieHand::Die()
{
    _warning->SetActive(false);
    // With `hitsToDestroy` at 1 the same hit has just started showing the bar, so that animation
    // is cancelled before the hiding begins.
    _healthBar->CancelAnimations();
    _healthBar->Hide().Detach();
    _animationController->SetBool("IsDead", true);
    // The object stays for DeathTime, but without its collider.
    if (auto* collider = GetComponent<Collider>())
        collider->Remove();
    Object().DestroyAfter(DeathTime);
}

void ZombieHand::DrawWireShapes(WireShapes& shapes) const
{
    shapes.Sphere(Position(), _playerScanRadius);
    shapes.Sphere(StrikeCenter(), _damageRadius);
}

}
