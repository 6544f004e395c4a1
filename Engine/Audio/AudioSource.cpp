/*
 * Checks the source's settings and passes starts and stops to the audio service. The service sets
 * _isPlaying and clears it when a clip runs out, so the flag tells whether a playback exists to be
 * stopped.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void AudioSource::Describe(Fields& fields)
{
    fields.Data("volume", _volume);
    fields.Data("minDistance", _minDistance);
    fields.Data("maxDistance", _maxDistance);
    fields.Check(_volume >= 0 && _volume <= 1, "volume", "a number from 0 to 1");
    fields.Check(_maxDistance > _minDistance, "maxDistance", "more than minDistance");
}

void AudioSource::Play()
{
    // Keeps the service to one playback for each source.
    Stop();
    if (_clip && IsRunning())
        Service<Audio>().Start(*this);
}

void AudioSource::Stop()
{
    if (_isPlaying)
        Service<Audio>().Stop(*this);
}

void AudioSource::SetClip(const AudioClip* clip)
{
    // Must come before the change, as the service reads the clip of a playing source every frame.
    Stop();
    _clip = clip;
}

float AudioSource::AttenuationAt(float distance) const
{
    // Squared, because a linear fade is heard as hardly fading and then dropping away.
    const float nearness = Clamp01((_maxDistance - distance) / (_maxDistance - _minDistance));
    // With distances from 1 to 501, a listener at 251 has a nearness of 0.5 and hears 0.25.
    return nearness * nearness;
}

void AudioSource::OnDisable()
{
    Stop();
}

}
