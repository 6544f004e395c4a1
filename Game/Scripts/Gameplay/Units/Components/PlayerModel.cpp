/*
 * Turns the player's state into what is seen and heard. The moving, carrying and mining flags are
 * only stored by their setters and reach the animator in UpdateComponent, just before it is
 * stepped; strafe, battle mode and triggers go to it at once. EnableWeapon also remembers the
 * shown weapon's muzzle, on which GetShootPoint and PlayMuzzle then rely. In the other direction,
 * animation events arrive through the subscription made in Start and end as step sounds.
 */
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Effects/AnimationEvents.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Units::Components {

namespace {

constexpr float StrafeSmoothTime = 0.1f;
constexpr float StrafeDeadZone = 0.01f;
constexpr float LevelUpMinimumTime = 1;

}

void CarryAnchorDescription::Describe(Fields& fields)
{
    fields.Required("type", Type);
    fields.Required("anchor", Anchor);
}

void WeaponDescription::Describe(Fields& fields)
{
    fields.Required("type", Type);
    fields.Required("weapon", Weapon);
    fields.Data("muzzle", Muzzle);
    fields.Data("weaponAnimationType", WeaponAnimationType);
}

void EquipmentDescription::Describe(Fields& fields)
{
    fields.Required("equipmentModelType", EquipmentModelType);
    fields.Data("inactiveItem", InactiveItem);
    fields.Data("activeItem", ActiveItem);
}

void EquipmentDescription::Toggle(bool enable) const
{
    // The two items are tested apart, so an entry with only one of them still works: that one
    // simply appears or vanishes.
    if (InactiveItem)
        InactiveItem->SetActive(!enable);
    if (ActiveItem)
        ActiveItem->SetActive(enable);
}

void PlayerModel::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Required("spitterAbility", _spitterAbility);
    fields.Required("animationController", _animationController);
    fields.Required("animationEvents", _animationEvents);
    fields.Data("carryAnchors", _carryAnchors);
    fields.Data("weaponDescriptions", _weaponDescriptions);
    fields.Data("equipmentDescriptions", _equipmentDescriptions);
    fields.Data("playerRenderers", _playerRenderers);
    fields.Required("levelUpParticle", _levelUpParticle);
    fields.Data("minimalStepSoundInterval", _minimalStepSoundInterval);
}

void PlayerModel::Start()
{
    _animationEvents->OnEvent.Subscribe(*this, &PlayerModel::OnAnimationEvent);
}

void PlayerModel::UpdateComponent(float deltaTime)
{
    // While the animator's object is inactive, nothing is passed on or stepped. The flags stay in
    // their fields and are handed over in the first update after it becomes active.
    if (!_animationController->Object().IsActive())
        return;
    _animationController->SetBool("Moving", _isMoving);
    _animationController->SetBool("Carry", _isCarrying);
    _animationController->SetBool("Wrench", _isMining);
    _animationController->Step(deltaTime);
}

void PlayerModel::SetSpitterAbility(ClipPlayer& spitter)
{
    _spitterAbility = spitter;
}

SceneObject& PlayerModel::GetCarryAnchor(EGrabItemType type) const
{
    const auto entry = std::ranges::find(_carryAnchors, type, &CarryAnchorDescription::Type);
    if (entry == _carryAnchors.end())
        throw std::invalid_argument(fmt::format("The player's model has no carry anchor for {}", NameOf(type)));
    return *entry->Anchor;
}

void PlayerModel::EnableWeapon(EWeaponModel type)
{
    // The current weapon starts as None, so asking for None before any other weapon changes
    // nothing, not even which objects are active.
    if (type == _currentWeapon)
        return;
    _currentWeapon = type;
    // Everything is hidden before the chosen weapon is shown, so an object shared by two
    // descriptions still ends up active.
    for (const WeaponDescription& description : _weaponDescriptions)
        description.Weapon->SetActive(false);

    const auto shown = std::ranges::find(_weaponDescriptions, type, &WeaponDescription::Type);
    // A type without a description leaves every listed weapon hidden, while the animation type and
    // the muzzle stay those of the weapon shown before.
    if (shown == _weaponDescriptions.end())
        return;
    _animationController->SetFloat("WeaponAnimationType", shown->WeaponAnimationType);
    shown->Weapon->SetActive(true);
    _currentMuzzle = shown->Muzzle;
}

void PlayerModel::ToggleEquipment(EEquipmentModel type, bool enable)
{
    // A type that the model does not list is ignored here, whereas GetCarryAnchor throws.
    const auto entry = std::ranges::find(_equipmentDescriptions, type, &EquipmentDescription::EquipmentModelType);
    if (entry != _equipmentDescriptions.end())
        entry->Toggle(enable);
}

Vec3 PlayerModel::GetShootPoint() const
{
    return _currentMuzzle ? _currentMuzzle->Position() : Position();
}

void PlayerModel::PlayMuzzle()
{
    if (_currentMuzzle)
        _currentMuzzle->Play();
}

void PlayerModel::PlayFlash(Color color, float time)
{
    // A flash still running is stopped first, as both would write the same emission colour on the
    // same renderers.
    _flash.Stop();
    _flash = Tween(color, Colors::Black, time).Play(*this, [this](Color emission) {
        for (const Ref<MeshRenderer>& renderer : _playerRenderers)
            renderer->SetColor("_Emission", emission);
    });
}

Task<> PlayerModel::PlayLevelUpParticles()
{
    _levelUpParticle->Play();
    // Sets a lower bound on the wait: particles that end after 0.4 seconds still hold the caller
    // for 1, while those that last 2.5 hold it for about 2.5.
    co_await Delay(LevelUpMinimumTime);
    co_await WaitUntil([this] { return !_levelUpParticle->IsPlaying(); });
}

void PlayerModel::SetMovementDirection(Vec2 direction)
{
    // Each call advances the easing by one frame's time, and the damp velocity carries over to the
    // next call. Calling this twice in a frame would ease twice as far.
    _movementDirection =
        SmoothDamp(_movementDirection, direction, _movementDirectionDampVelocity, StrafeSmoothTime, Time::Delta());
    // Snaps the tail of the easing to an exact zero: a remainder of length 0.008 becomes 0. The
    // damp velocity is kept, so movement can still build up from rest.
    if (Length(_movementDirection) <= StrafeDeadZone)
        _movementDirection = {};
    _animationController->SetFloat("HorizontalMovement", _movementDirection.x);
    _animationController->SetFloat("VerticalMovement", _movementDirection.y);
}

void PlayerModel::SetBattleMode(bool isBattleMode)
{
    _animationController->SetBool("IsBattleMode", isBattleMode);
}

void PlayerModel::SetTrigger(std::string_view key)
{
    _animationController->SetTrigger(key);
}

void PlayerModel::OnAnimationEvent(const std::string& name)
{
    // With an interval of 0.25 and the last sound at 10.0, a step at 10.2 is dropped, as 9.95 is
    // not past 10.0, and one at 10.3 is heard. Dropped steps do not restart the interval.
    if (name != "step" || Time::Now() - _minimalStepSoundInterval <= _lastTimePlayedStepSound)
        return;
    _soundPlayer->PlaySound("step", ESoundSource::Gameplay);
    _lastTimePlayedStepSound = Time::Now();
}

}
