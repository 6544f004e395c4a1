#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/AudioSource.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Sounds {

/// One playing sound, or a refused request. Every copy turns invalid when the sound ends, and an invalid handle does
/// nothing, so it can never touch the next sound of a pooled source.
class SoundHandle {
public:
    SoundHandle() = default;
    /// `playback` ends when the source goes back to its pool.
    SoundHandle(const Owner& playback, AudioSource& source, float defaultVolume);

    bool IsValid() const { return _playback && _source; }
    /// Null once the handle is invalid.
    AudioSource* Source() const { return IsValid() ? _source.Get() : nullptr; }
    float DefaultVolume() const { return _defaultVolume; }
    bool IsPlaying() const;

    /// From silence to the default volume. Like FadeOut, it completes early if the sound ends.
    Task<> FadeIn(float time) const;
    /// From the default volume to silence.
    Task<> FadeOut(float time) const;
    void SetLooping(bool loop) const;
    void SetPosition(Vec3 position) const;
    void Stop() const;

private:
    static Task<> Fade(SoundHandle handle, float from, float to, float time);

    Ref<const Owner> _playback;
    Ref<AudioSource> _source;
    float _defaultVolume = 0;
};

}
