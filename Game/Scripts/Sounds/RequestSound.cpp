/*
 * Plays the configured key on request, flat or at the object's position, and keeps the handle of
 * the latest request.
 */
#include "Game/Scripts/Sounds/RequestSound.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Sounds {

void RequestSound::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Key("key", _key, "sound");
    fields.Data("spatial", _spatial);
    fields.Action("RequestDefinedSound", [this] { RequestDefinedSound(); });
}

void RequestSound::RequestDefinedSound()
{
    Log::Info("Request {}", Object().Name());
    _soundHandle = _spatial ? _soundPlayer->PlaySound(_key, Position(), 1, ESoundSource::Gameplay)
                            : _soundPlayer->PlaySound(_key, ESoundSource::Gameplay);
}

void RequestSound::Update()
{
    // Only the latest sound is moved: a new request replaces the handle, and an earlier sound
    // stays where it was last put.
    if (_spatial)
        _soundHandle.SetPosition(Position());
}

}
