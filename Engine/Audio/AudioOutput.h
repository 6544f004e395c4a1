#pragma once

#include "Engine/Audio/ClipDecoder.h"
#include "Engine/Platform/PlatformOptions.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioClip;

struct VoiceMix {
    float gain = 1;
    float pan = 0; ///< From -1, left, to 1, right. Stereo clips ignore it.
    bool loop = false;
};

/// An open sound device with its buffers and voices. Private to the audio module.
class AudioOutput {
public:
    /// Null when there is no such device.
    static std::unique_ptr<AudioOutput> Open(EAudioDevice kind);
    AudioOutput(ALCdevice* device, ALCcontext* context, bool isLoopback);
    ~AudioOutput();

    /// Begins decoding a clip.
    void Prepare(const AudioClip& clip, std::string fileName, std::string encoded);
    /// Hands the clips decoded so far to the device, and logs those that failed. The loopback device waits for all
    /// of them, so that a recording does not depend on the speed of the machine.
    void CollectDecoded();

    /// None while the clip is not ready or every voice is busy.
    std::optional<int> StartVoice(const AudioClip& clip, double offsetSeconds, const VoiceMix& mix);
    void MixVoice(int voice, const VoiceMix& mix);
    /// Silences the voice and gives it up.
    void StopVoice(int voice);
    /// Gives the voice up but lets it play to its end: the device runs a little behind the clock.
    void ReleaseVoice(int voice);

    void SetPaused(bool paused);
    /// Lets the loopback device mix; a sound card keeps its own time.
    void Advance(double seconds);
    std::vector<float> TakeRecording() { return std::exchange(_recording, {}); }

private:
    struct Voice {
        ALuint source = 0;
        bool isTaken = false;
    };

    std::optional<int> FindFreeVoice();

    ALCdevice* _device;
    ALCcontext* _context;
    bool _isLoopback;
    ClipDecoder _decoder;
    std::unordered_map<const AudioClip*, ALuint> _buffers;
    std::vector<Voice> _voices;
    std::vector<float> _recording;
    double _unmixedFrames = 0;
};

}
