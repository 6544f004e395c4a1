/*
 * Keeps one looping track for the state asked for last. A change detaches the fade-out of the old
 * track and starts the new one without waiting for it, so the two overlap.
 */
#include "Game/Scripts/Sounds/Music.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Sounds {

void Music::Describe(Fields& fields)
{
    fields.Inject(_soundPlayer);
    fields.Key("default", _default, "sound");
    fields.Key("battle", _battle, "sound");
    fields.Data("fadeTime", _fadeTime);
    fields.Check(_fadeTime >= 0, "fadeTime", "zero or more seconds");
}

void Music::Awake()
{
    Object().MakePersistent();
}

void Music::UpdateMusic(EMusic newMusic)
{
    if (newMusic == _currentMusic)
        return;
    _currentMusic = newMusic;
    if (_currentSoundHandle.IsPlaying())
        StopCurrentMusic().Detach();
    if (newMusic == EMusic::None)
        return;

    // Peace is the only state left for the default track here, as None has returned above.
    _currentSoundHandle = _soundPlayer->PlaySound(newMusic == EMusic::Battle ? _battle : _default, ESoundSource::Music);
    _currentSoundHandle.SetLooping(true);
    _currentSoundHandle.FadeIn(_fadeTime).Detach();
}

Task<> Music::StopCurrentMusic()
{
    // Moves the handle to a local, so that after the wait the old track is stopped and not the one
    // UpdateMusic has stored meanwhile.
    const SoundHandle handle = std::exchange(_currentSoundHandle, {});
    co_await handle.FadeOut(_fadeTime);
    handle.SetLooping(false);
    handle.Stop();
}

}
