/*
 * Keeps the list of playing sources in step with the unscaled clock and mirrors it on the output
 * when there is one. Start and Stop add and remove playbacks; Update then drops those that have
 * ended, starts or remixes voices for the rest, and lets the output advance last, so that it mixes
 * with this frame's settings. A playback lives by the clock alone, and its voice may come late or
 * not at all.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Math.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Engine {

namespace {

/// Sounds are panned as if heard from this far above the listener, so that one passing close by glides across
/// instead of jumping from ear to ear.
constexpr float PanningHeight = 10;

}

Audio::Audio(EAudioDevice device)
    : _output(AudioOutput::Open(device))
{
    // Subscribed only when there is an output, so the callback can use it unchecked.
    if (_output)
        Service<Device>().Paused.Subscribe(*this, [this](bool paused) { _output->SetPaused(paused); });
    else if (device != EAudioDevice::None)
        Log::Info("There is no sound device; playing on in silence");
}

Audio::~Audio() = default;

float Audio::GroupVolume(const AudioMixerGroup& group) const
{
    // A group that was never set falls back on the volume in its asset.
    const auto found = _groupVolumes.find(&group);
    return found == _groupVolumes.end() ? group.volume : found->second;
}

void Audio::SetGroupVolume(const AudioMixerGroup& group, float decibels)
{
    _groupVolumes[&group] = decibels;
}

std::vector<float> Audio::TakeRecording()
{
    return _output ? _output->TakeRecording() : std::vector<float>();
}

void Audio::Update()
{
    const Clock& clock = Service<Clock>();
    // The predicate also does work: it restarts loops and releases voices. It runs before the
    // check for an output, so playbacks end on time in silence too.
    std::erase_if(_playbacks, [&](Playback& playback) { return !Advance(playback, clock.UnscaledNow()); });
    if (!_output)
        return;
    // Comes before the voices, so that a clip whose decoding has just finished can start in this
    // frame.
    _output->CollectDecoded();
    for (Playback& playback : _playbacks)
        Voice(playback, clock.UnscaledNow());
    _output->Advance(clock.UnscaledDelta());
}

void Audio::Prepare(const AudioClip& clip, const std::filesystem::path& file, std::string encoded)
{
    if (_output)
        _output->Prepare(clip, file.string(), std::move(encoded));
}

void Audio::Start(AudioSource& source)
{
    source._isPlaying = true;
    _playbacks.push_back({&source, Service<Clock>().UnscaledNow()});
}

void Audio::Stop(AudioSource& source)
{
    source._isPlaying = false;
    // The result is used unchecked: the source must have a playback, which AudioSource::Stop
    // ensures by testing _isPlaying.
    const auto playback = std::ranges::find(_playbacks, &source, &Playback::source);
    if (playback->voice)
        _output->StopVoice(*playback->voice);
    _playbacks.erase(playback);
}

bool Audio::Advance(Playback& playback, double now)
{
    const double length = playback.source->Clip()->Length();
    const double elapsed = now - playback.passStart;
    if (elapsed < length)
        return true;
    if (playback.source->IsLooping()) {
        // Keeps the overshoot so that loops don't drift: with a length of 2, a start at 10 and now
        // at 15, the new pass began at 14.
        playback.passStart = now - std::fmod(elapsed, length);
        return true;
    }
    playback.source->_isPlaying = false;
    if (playback.voice)
        _output->ReleaseVoice(*playback.voice);
    return false;
}

void Audio::Voice(Playback& playback, double now)
{
    const VoiceMix mix = MixOf(*playback.source);
    if (playback.voice) {
        _output->MixVoice(*playback.voice, mix);
        return;
    }
    // One that had to wait for its clip or for a voice joins in where the clock has got to.
    const double offset = std::exchange(playback.isNew, false) ? 0 : now - playback.passStart;
    // Stays empty when refused, and is tried again next frame. A clip started at 10 that first
    // gets a voice at 10.5, after a failed try, joins in at 0.5.
    playback.voice = _output->StartVoice(*playback.source->Clip(), offset, mix);
}

VoiceMix Audio::MixOf(const AudioSource& source) const
{
    Vec3 offset = source.Position();
    if (!_listeners.empty())
        offset = glm::inverse(_listeners.back()->Rotation()) * (offset - _listeners.back()->Position());
    const float distance = Length(offset);
    const float blend = source.SpatialBlend();
    // The distance is at least |offset.x|, so the pan stays strictly between -1 and 1, and the
    // height keeps the divisor above zero. A sound 10 to the right, fully blended, gets 10 /
    // hypot(10, 10), about 0.71.
    return {
        .gain = source.Volume() * GainOf(source.Output()) * Lerp(1.0f, source.AttenuationAt(distance), blend),
        .pan = blend * offset.x / std::hypot(distance, PanningHeight),
        .loop = source.IsLooping(),
    };
}

float Audio::GainOf(const AudioMixerGroup* group) const
{
    // Adding decibels multiplies gains: -6 under a parent at -14 makes -20, a gain of 0.1. A null
    // group gives 1.
    float decibels = 0;
    for (; group; group = group->parent)
        decibels += GroupVolume(*group);
    return std::pow(10.0f, decibels / 20);
}

void RegisterAudioTypes(TypeRegistry& types)
{
    types.Add<AudioListener, AudioMixer, AudioSource>();
}

}
