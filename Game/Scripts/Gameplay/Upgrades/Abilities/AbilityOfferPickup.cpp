/*
 * Plays a chest's landing, keeps it locked for a while, and on the player's touch opens it,
 * reports back and removes it. Start notes the spawn time, from which Update places the arrival
 * clip and IsLocked measures the lock. OnTriggerEnter leads to OpenChest, whose coroutine ends the
 * object's life.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void AbilityOfferPickup::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Inject(_soundPlayer);
    fields.Required("icon", Icon);
    fields.Required("animation", _animation);
    fields.Required("arrival", _arrival);
}

void AbilityOfferPickup::Start()
{
    _spawnTime = _gameTimeProvider->TimeSinceStart();
    _arrival->SetTime(0);
}

void AbilityOfferPickup::Update()
{
    _arrival->SetTime(std::min(_gameTimeProvider->TimeSinceStart() - *_spawnTime, _arrival->Length()));
}

bool AbilityOfferPickup::IsLocked() const
{
    // Until Start has set the spawn time, the chest counts as locked.
    return !_spawnTime || _gameTimeProvider->TimeSinceStart() < *_spawnTime + LockedTime;
}

void AbilityOfferPickup::OnTriggerEnter(Collider& other)
{
    if (IsEnabled() && !IsLocked() && other.GetComponent<PlayerUnit>())
        OpenChest();
}

void AbilityOfferPickup::OpenChest()
{
    // Comes first because OnTriggerEnter tests it: a second contact during the opening clip then
    // does nothing.
    SetEnabled(false);
    _arrival->SetTime(_arrival->Length());
    _soundPlayer->PlaySound("chest", ESoundSource::Gameplay);
    PlayAnimationAnimationAndFinish().Detach();
}

Task<> AbilityOfferPickup::PlayAnimationAnimationAndFinish()
{
    _animation->Play();
    co_await Delay(_animation->Length());
    if (_callback)
        _callback();
    Object().Destroy();
}

}
