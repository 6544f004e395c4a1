#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class AudioClip;
struct AudioMixerGroup;

/// Plays one clip at a time, flat or from its object's place. Whether it is playing follows the unscaled clock and
/// not the device, so a run is the same with or without a sound card. Disabling the source stops it.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the beginning. Does nothing without a clip or while the source is not running.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    const AudioClip* Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(const AudioClip* clip);
    const AudioMixerGroup* Output() const { return _output; }
    /// Null plays past the mixer.
    void SetOutput(const AudioMixerGroup* group) { _output = group; }
    /// Linear, from 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    /// From 0, flat, to 1, fully placed in the world.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = Clamp01(blend); }
    bool IsLooping() const { return _loop; }
    /// Turned off while playing, it lets the current pass finish.
    void SetLooping(bool loop) { _loop = loop; }

    /// The share of the volume that reaches a listener so far away: all within the minimum distance, none beyond
    /// the maximum.
    float AttenuationAt(float distance) const;

private:
    friend class Audio;

    void OnDisable() override;

    const AudioClip* _clip = nullptr;
    const AudioMixerGroup* _output = nullptr;
    float _volume = 1;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _loop = false;
    bool _isPlaying = false;
};

}
