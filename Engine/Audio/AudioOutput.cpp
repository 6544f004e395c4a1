/*
 * Plays decoded clips through OpenAL, on a sound card or into a recording. Prepare passes encoded
 * clips to the decoder, CollectDecoded turns its results into buffers, and StartVoice attaches a
 * buffer to a free source. Voices are indices into _voices, which only grows, so an index keeps
 * its meaning while sources are reused. Gain and pan arrive already worked out, and the AL calls
 * rely on the context that the constructor makes current.
 */
#define AL_ALEXT_PROTOTYPES
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ScopeExit.h"

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

namespace Engine {

namespace {

constexpr std::size_t MaxVoices = 96;
constexpr float MaxGain = 4; ///< The device's default of 1 would ignore a mixer group above 0 dB.
constexpr std::size_t LoopbackChannels = 2;

/// With no sound card the system's libraries print a page of complaints, which would read as a failure of the game.
ALCdevice* OpenSoundCardQuietly()
{
    // The descriptor belongs to the whole process, so what other threads write to it during the
    // opening is lost as well.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const ScopeExit restore([&] {
        dup2(standardError, STDERR_FILENO);
        close(standardError);
        close(nowhere);
    });
    // Redirected only if the copy was made, since otherwise there would be nothing to restore it
    // from.
    if (standardError >= 0)
        dup2(nowhere, STDERR_FILENO);
    return alcOpenDevice(nullptr);
}

ALCcontext* CreateContext(ALCdevice* device, bool isLoopback)
{
    // The limiter keeps a pile of loud sounds from clipping.
    std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    // A loopback device has no format of its own. Advance and TakeRecording count on this one:
    // interleaved stereo floats.
    if (isLoopback) {
        attributes.insert(attributes.end(),
            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                Audio::LoopbackSampleRate});
    }
    // The list of pairs must end in a zero.
    attributes.push_back(0);
    return alcCreateContext(device, attributes.data());
}

}

std::unique_ptr<AudioOutput> AudioOutput::Open(EAudioDevice kind)
{
    if (kind == EAudioDevice::None)
        return nullptr;
    const bool isLoopback = kind == EAudioDevice::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCardQuietly();
    if (!device)
        return nullptr;
    ALCcontext* context = CreateContext(device, isLoopback);
    if (!context) {
        // No AudioOutput owns the device yet, so it has to be closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioOutput>(device, context, isLoopback);
}

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : _device(device)
    , _context(context)
    , _isLoopback(isLoopback)
{
    alcMakeContextCurrent(_context);
    // Distance is already part of the gain that Audio works out; a voice's position gives only its
    // direction.
    alDistanceModel(AL_NONE);
}

AudioOutput::~AudioOutput()
{
    // Sources go first, because OpenAL won't delete a buffer that is still attached to one. Both
    // need the context, which must in turn be gone before the device is closed.
    for (const Voice& voice : _voices)
        alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioOutput::Prepare(const AudioClip& clip, std::string fileName, std::string encoded)
{
    _decoder.Add({&clip, std::move(fileName), std::move(encoded)});
}

void AudioOutput::CollectDecoded()
{
    if (_isLoopback)
        _decoder.WaitForAll();
    for (const ClipDecoder::Result& result : _decoder.TakeResults()) {
        // A failed clip gets no buffer, so StartVoice keeps returning none for it while its
        // playback runs on by the clock.
        if (!result.error.empty()) {
            Log::Error("{}", result.error);
            continue;
        }
        const OggVorbis::Samples& samples = result.samples;
        ALuint& buffer = _buffers[result.clip];
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
            static_cast<ALsizei>(samples.values.size() * sizeof(samples.values[0])), samples.sampleRate);
    }
}

std::optional<int> AudioOutput::StartVoice(const AudioClip& clip, double offsetSeconds, const VoiceMix& mix)
{
    const auto buffer = _buffers.find(&clip);
    // The buffer is looked up first, so that an unready clip does not cause a source to be
    // created.
    const std::optional<int> voice = buffer == _buffers.end() ? std::nullopt : FindFreeVoice();
    if (!voice)
        return std::nullopt;

    _voices[*voice].isTaken = true;
    const ALuint source = _voices[*voice].source;
    // OpenAL refuses to change the buffer of a playing source, which is why FindFreeVoice passes
    // those over.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->second));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    // Mixed before it plays, so that the first samples don't sound with the previous user's gain
    // and position.
    MixVoice(*voice, mix);
    alSourcePlay(source);
    return voice;
}

std::optional<int> AudioOutput::FindFreeVoice()
{
    for (std::size_t i = 0; i < _voices.size(); ++i) {
        // A taken voice keeps this initial value and counts as busy, even if its source has
        // stopped. A released one is free only once it has finished sounding.
        ALint state = AL_PLAYING;
        if (!_voices[i].isTaken)
            alGetSourcei(_voices[i].source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            return static_cast<int>(i);
    }

    ALuint source = 0;
    if (_voices.size() < MaxVoices)
        alGenSources(1, &source);
    // Still zero when the limit is reached or the device has no more sources to give.
    if (source == 0)
        return std::nullopt;
    alSourcef(source, AL_MAX_GAIN, MaxGain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    _voices.push_back({source});
    return static_cast<int>(_voices.size()) - 1;
}

void AudioOutput::MixVoice(int voice, const VoiceMix& mix)
{
    // The device's own listener stays at the origin facing -z, and a voice stands on the half circle before it.
    const ALuint source = _voices[voice].source;
    // Puts the voice at distance 1: a pan of 0.6 gives z = -0.8. A pan outside -1 to 1 would make
    // the root NaN.
    alSource3f(source, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcei(source, AL_LOOPING, mix.loop);
}

void AudioOutput::StopVoice(int voice)
{
    alSourceStop(_voices[voice].source);
    _voices[voice].isTaken = false;
}

void AudioOutput::ReleaseVoice(int voice)
{
    // The source may still be looping from its last mix; it would then never end and never become
    // free.
    alSourcei(_voices[voice].source, AL_LOOPING, AL_FALSE);
    _voices[voice].isTaken = false;
}

void AudioOutput::SetPaused(bool paused)
{
    // The loopback device mixes only when Advance asks it to, so it needs no pausing.
    if (_isLoopback)
        return;
    if (paused)
        alcDevicePauseSOFT(_device);
    else
        alcDeviceResumeSOFT(_device);
}

void AudioOutput::Advance(double seconds)
{
    if (!_isLoopback)
        return;
    // Carries the fraction of a frame over: at 1/144 s a call adds 306.25 frames, so three calls
    // render 306 and the fourth 307.
    _unmixedFrames += seconds * Audio::LoopbackSampleRate;
    const auto frames = static_cast<std::size_t>(_unmixedFrames);
    _unmixedFrames -= static_cast<double>(frames);

    const std::size_t start = _recording.size();
    _recording.resize(start + frames * LoopbackChannels);
    if (frames > 0)
        alcRenderSamplesSOFT(_device, &_recording[start], static_cast<ALCsizei>(frames));
}

}
