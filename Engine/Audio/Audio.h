#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Platform/PlatformOptions.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioClip;
class AudioListener;
class AudioOutput;
class AudioSource;
class TypeRegistry;
struct AudioMixerGroup;
struct VoiceMix;

/// Keeps time for the playing sources, holds the mixer's live volumes, and feeds the device if there is one.
class Audio final : public Owner {
public:
    static constexpr int LoopbackSampleRate = 44100;

    explicit Audio(EAudioDevice device);
    ~Audio() override;

    /// A group's own volume, in decibels.
    float GroupVolume(const AudioMixerGroup& group) const;
    void SetGroupVolume(const AudioMixerGroup& group, float decibels);

    /// What the loopback device has mixed since the last call: left and right samples in turn, from -1 to 1.
    /// Each frame adds its unscaled delta's worth.
    std::vector<float> TakeRecording();

    /// The audio step of a frame, for the Runtime.
    void Update();

private:
    friend class AudioClip;
    friend class AudioListener;
    friend class AudioSource;

    struct Playback {
        AudioSource* source;      ///< A source stops before it dies.
        double passStart;         ///< Unscaled time at which the clip last began.
        std::optional<int> voice; ///< None until the device has taken it up.
        bool isNew = true;
    };

    void Prepare(const AudioClip& clip, const std::filesystem::path& file, std::string encoded);
    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    /// False once the playback has ended.
    bool Advance(Playback& playback, double now);
    void Voice(Playback& playback, double now);
    VoiceMix MixOf(const AudioSource& source) const;
    float GainOf(const AudioMixerGroup* group) const;

    std::unique_ptr<AudioOutput> _output; ///< Null when playing in silence.
    std::vector<Playback> _playbacks;
    std::vector<const AudioListener*> _listeners;
    std::unordered_map<const AudioMixerGroup*, float> _groupVolumes; ///< Of the groups that have been set.
};

void RegisterAudioTypes(TypeRegistry& types);

}
