/*
 * Starts a looping sound at the object, moves it along on each update and stops it on destruction.
 */
#include "Game/Scripts/Sounds/ObjectLifetimeSound.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Sounds {

void ObjectLifetimeSound::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Key("key", _key, "sound");
    fields.Action("Stop", [this] { Stop(); });
}

void ObjectLifetimeSound::Start()
{
    _handle = _soundPlayer->PlaySound(_key, Position(), 1, ESoundSource::Effects);
    _handle.SetLooping(true);
}

void ObjectLifetimeSound::Update()
{
    // An invalid handle ignores this, so updates may go on after Stop.
    _handle.SetPosition(Position());
}

void ObjectLifetimeSound::OnDestroy()
{
    Stop();
}

}
