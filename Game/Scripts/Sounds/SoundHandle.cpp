/*
 * Controls one playback of a pooled source through two references, one to the source and one to an
 * owner that lives as long as the playback. Calls that touch the source test both first. Fades run
 * as tweens on that owner, so they end with the sound.
 */
#include "Game/Scripts/Sounds/SoundHandle.h"

#include "Engine/Tween/Tween.h"

namespace Game::Scripts::Sounds {

SoundHandle::SoundHandle(const Owner& playback, AudioSource& source, float defaultVolume)
    : _playback(playback)
    , _source(source)
    , _defaultVolume(defaultVolume)
{
}

bool SoundHandle::IsPlaying() const
{
    return IsValid() && _source->IsPlaying();
}

Task<> SoundHandle::FadeIn(float time) const
{
    return Fade(*this, 0, _defaultVolume, time);
}

Task<> SoundHandle::FadeOut(float time) const
{
    return Fade(*this, _defaultVolume, 0, time);
}

// Static, with the handle taken by value, so the coroutine keeps its own copy while suspended; a
// member coroutine would depend on the caller's handle staying alive.
Task<> SoundHandle::Fade(SoundHandle handle, float from, float to, float time)
{
    // A refused sound has nothing to fade, so the wait completes at once.
    if (!handle.IsValid())
        co_return;
    const TweenHandle fade = Tween(from, to, time).Play(*handle._playback, [handle](float volume) {
        if (AudioSource* source = handle.Source())
            source->SetVolume(volume);
    });
    try {
        co_await fade;
    } catch (const Cancelled&) {
        // The sound has ended first, which must not end the flow that waits for its fade.
    }
}

void SoundHandle::SetLooping(bool loop) const
{
    if (IsValid())
        _source->SetLooping(loop);
}

void SoundHandle::SetPosition(Vec3 position) const
{
    if (IsValid())
        _source->Object().SetPosition(position);
}

void SoundHandle::Stop() const
{
    if (IsValid())
        _source->Stop();
}

}
