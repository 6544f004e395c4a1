/*
 * Turns hits on breakables into carried spare parts, and carried parts into deliveries to the car.
 * UpdateBreaking stores the nearest breakable as the candidate; the hit comes separately, from the
 * model's animation event, and goes to the stored candidate. Two counts follow the parts: the
 * state count changes as soon as a part is won or unloaded, while the displayed count waits for a
 * won part to land. Hits and transfers are timed on the clock that UpdateComponent advances.
 */
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"

#include "Engine/Math/Random.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Effects/IHapticManager.h"
#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/LevelGoals/IBreakable.h"
#include "Game/Scripts/Gameplay/LevelGoals/PlayerSparePartsDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponStatusDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/PhysicsUtils/IPhysicsQuery.h"

namespace Game::Scripts::Gameplay::LevelGoals {

namespace {

constexpr const char* HitEvent = "breakLoot";
constexpr const char* PartSound = "plop";
// Compared with a squared length, so it stands for a speed of about 0.32.
constexpr float StandingStillSquaredSpeed = 0.1f;
constexpr float RiseDistance = 2;
constexpr float RiseSpread = 45; ///< Degrees to either side.

/// Up and away from where the part is going, so that its flight is an arc.
Vec3 RandomApex(Vec3 start, Vec3 end)
{
    const Vec3 heading = Normalized(Flatten(end - start));
    // With a yaw of 0 the apex lies 2 units above the start and 2 units back, opposite to the
    // heading. The yaw swings the backward share by up to 45 degrees and leaves the height alone.
    return start + Yaw(DecorRandom().Range(-RiseSpread, RiseSpread)) * (Axis::Up - heading) * RiseDistance;
}

Quat RandomTumble()
{
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = DecorRandom().Range(-180, 180);
    return Euler(angles);
}

}

void PlayerItemBreaker::Describe(Fields& fields)
{
    fields.Inject(_physicsQuery);
    fields.Inject(_fixAnObjectGoal);
    fields.Inject(_playerSparePartsDisplay);
    fields.Inject(_weaponStatusDisplay);
    fields.Inject(_soundPlayer);
    fields.Inject(_hapticManager);
    fields.Data("breakableMask", _breakableMask);
    fields.Data("carMask", _carMask);
    fields.Data("maxItems", _maxItems);
    // With 0 the counter would read MAX while nothing is carried, since SetParts takes 0 of 0 as
    // full.
    fields.Check(_maxItems > 0, "maxItems", "at least 1");
    fields.Data("mineIntervals", _mineIntervals);
    // UpdateWeaponStatusDisplay divides by it.
    fields.Check(_mineIntervals > 0, "mineIntervals", "a positive time");
    fields.Data("mineRadius", _mineRadius);
    fields.Data("transferIntervals", _transferIntervals);
    fields.Required("checkAnchor", _checkAnchor);
    fields.Required("weaponIcon", _weaponIcon);
    fields.Required("sparePartParticlesPool", _sparePartParticlesPool);
    fields.Required("movement", _movement);
    fields.Data("carCheckRadius", _carCheckRadius);
}

void PlayerItemBreaker::InitializeComponent()
{
    RefreshCounter();
    _playerSparePartsDisplay->SetFollow(Object());
    _playerSparePartsDisplay->Hide(true).Detach();
}

void PlayerItemBreaker::SetUnitModel(PlayerModel& playerModel)
{
    // Leaves the old model first, so that its events no longer cause hits, and setting the same
    // model again does not subscribe twice.
    if (_playerModel)
        _playerModel->AnimationEvents().OnEvent.Unsubscribe(*this);
    _playerModel = playerModel;
    playerModel.AnimationEvents().OnEvent.Subscribe(*this, &PlayerItemBreaker::HandleAnimationEvent);
}

void PlayerItemBreaker::HandleAnimationEvent(const std::string& animationEventName)
{
    if (animationEventName == HitEvent)
        HitCandidate();
}

void PlayerItemBreaker::UpdateBreaking()
{
    _isTouchingBreakable = false;
    // While he moves, no query runs and the flag stays false, which also ends the mining.
    if (SquaredLength(_movement->Velocity()) < StandingStillSquaredSpeed) {
        _physicsQuery->OverlapAndPerformAction<IBreakable>(
            _checkAnchor->Position(), _mineRadius, _breakableMask,
            [this](IBreakable& breakable) { ConsiderCandidate(breakable); }, true);
    }
    // The candidate is read only when this pass has found one. With the default limit of 10, a
    // player with 10 parts stops mining what can give more, but goes on with what gives none.
    _isMining =
        _isTouchingBreakable && (!_currentBreakableItem->CanGivePartsOnHit() || _itemsCollectedState < _maxItems);
}

void PlayerItemBreaker::ConsiderCandidate(IBreakable& breakable)
{
    const float distance = Distance(_checkAnchor->Position(), breakable.Transform().Position());
    // The flag is false for the first breakable of a pass, so a distance left from an earlier pass
    // is not compared. Distances of 1.5, 0.8 and 0.8 select the second: a tie keeps the earlier
    // one.
    if (_isTouchingBreakable && distance >= _distanceFromCheckAnchorToBreakable)
        return;
    _currentBreakableItem = breakable;
    _distanceFromCheckAnchorToBreakable = distance;
    _isTouchingBreakable = true;
}

void PlayerItemBreaker::HitCandidate()
{
    if (!_currentBreakableItem)
        return;
    // Read before the hit, so that the part starts here whatever the hit does to the breakable.
    const Vec3 source = _currentBreakableItem->Transform().Position() + Axis::Up;
    bool givesPart = false;
    _currentBreakableItem->ReceiveDamage(givesPart);
    // A hit that yields no part restarts the weapon panel's bar too.
    _lastTimeMinedSomething = _timer;
    if (!givesPart)
        return;

    // From 3 carried and 3 displayed, a hit makes it 4 and 3; the landing one second later makes
    // it 4 and 4.
    ++_itemsCollectedState;
    _hapticManager->DoImpact(EImpactPower::Low);
    _soundPlayer->PlaySound(PartSound, ESoundSource::Gameplay);
    PlayParticle(source, Object(), [this] {
        _soundPlayer->PlaySound(PartSound, ESoundSource::Gameplay);
        ++_itemsCollectedDisplayed;
        RefreshCounter();
    });
}

void PlayerItemBreaker::UpdateSpendingParts()
{
    if (_itemsCollectedState == 0)
        return;
    // Once unloading has begun, the car is no longer looked for: the transfer runs until no part
    // is left.
    if (!_isSpendingParts && !_physicsQuery->CheckSphere(Position(), _carCheckRadius, _carMask))
        return;
    // At most one part leaves per call. The timestamp starts at -999, so the first part need not
    // wait out the default interval.
    if (_timer - _lastItemTransferTimestamp > _transferIntervals)
        UnloadPart();
    _isSpendingParts = _itemsCollectedState > 0;
}

void PlayerItemBreaker::UnloadPart()
{
    _lastItemTransferTimestamp = _timer;
    _soundPlayer->PlaySound(PartSound, ESoundSource::Gameplay);
    // Both counts drop together, so their difference remains the number of parts still flying to
    // the player.
    --_itemsCollectedDisplayed;
    --_itemsCollectedState;
    PlayParticle(Position() + Axis::Up, _fixAnObjectGoal->CarTransform(), [this] {
        _fixAnObjectGoal->Car().CarReceiveScrapAnimation();
        _hapticManager->DoImpact(EImpactPower::VeryLow);
    });
    RefreshCounter();
}

void PlayerItemBreaker::UpdateWeaponStatusDisplay()
{
    const float sinceHit = _timer - _lastTimeMinedSomething;
    const bool isReady = sinceHit >= _mineIntervals;
    // With the default interval of 0.5, a hit 0.2 seconds ago gives a count of 0 and a bar at 0.4;
    // from 0.5 seconds on, the count is 1 and the bar is full.
    _weaponStatusDisplay->UpdateInfo(_weaponIcon, isReady ? 1 : 0, 1, Clamp01(sinceHit / _mineIntervals));
}

void PlayerItemBreaker::RefreshCounter()
{
    if (_playerSparePartsDisplay)
        _playerSparePartsDisplay->SetParts(_itemsCollectedDisplayed, _maxItems);
}

void PlayerItemBreaker::PlayParticle(Vec3 start, SceneObject& end, std::function<void()> callback)
{
    FlyPart(start, end, std::move(callback)).Detach();
}

Task<> PlayerItemBreaker::FlyPart(Vec3 start, Ref<SceneObject> end, std::function<void()> callback)
{
    constexpr float HalfFlight = ScrapFlyAnimationLength / 2;
    const Ref<SceneObject> part = _sparePartParticlesPool.Get();
    const Vec3 apex = RandomApex(start, end->Position());
    const Quat tumble = RandomTumble();

    // The rise slows down toward the apex and the fall speeds up from it, like a thrown object.
    // Each takes 0.5 seconds.
    co_await Tween(0.0f, 1.0f, HalfFlight).Ease(EEase::OutQuad).Play(*part, [=](float t) {
        part->SetPosition(Lerp(start, apex, t));
        part->SetRotation(glm::slerp(Quat(), tumble, t));
    });
    co_await Tween(0.0f, 1.0f, HalfFlight).Ease(EEase::InQuad).Play(*part, [=](float t) {
        // The target's position is read on each step, so the part homes in on a moving target. If
        // the target is gone, the part waits out the time where it is, and the callback still
        // runs.
        if (end)
            part->SetPosition(Lerp(apex, end->Position(), t));
    });

    _sparePartParticlesPool.Release(*part);
    callback();
}

void PlayerItemBreaker::DrawWireShapes(WireShapes& shapes) const
{
    shapes.Sphere(_checkAnchor->Position(), _mineRadius);
}

}
