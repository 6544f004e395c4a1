#pragma once

#include "Engine/Audio/AudioMixer.h"
#include "Game/Scripts/Sounds/AudioClipPool.h"
#include "Game/Scripts/Sounds/ISoundConfiguration.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Game::Scripts::Sounds {

/// Plays the catalogue's clips on pooled sources through the master mixer.
class SoundPlayer final : public Owner, public ISoundPlayer, public ISoundConfiguration {
public:
    /// `mixerGroups` names each channel's group in the mixer.
    SoundPlayer(ParentedTemplatePool<AudioSource> sourcesPool, const AudioClipPool& audioClips, const AudioMixer& mixer,
        const std::map<ESoundSource, std::string>& mixerGroups);

    void Mute(ESoundSource channel) override;
    void AdjustVolume(ESoundSource channel, float volume) override;
    void Unmute(ESoundSource channel) override;
    SoundHandle PlaySound(std::string_view clipName, ESoundSource channel) override;
    SoundHandle PlaySound(
        std::string_view clipName, int variant, float volumeMultiplier, ESoundSource channel) override;
    SoundHandle PlaySound(
        std::string_view clipName, Vec3 position, float volumeMultiplier, ESoundSource channel) override;

    void ToggleSound(bool enable) override;
    bool IsSoundEnabled() const override { return _isSoundEnabled; }

    /// Creates or destroys free sources until there are `size` in all, or only those that are playing.
    void ResizePool(int size);

private:
    SoundHandle Play(const AudioClip& clip, std::optional<Vec3> position, float volumeMultiplier, ESoundSource channel);
    /// False if the clip has started too recently to start again.
    bool TryRecordStart(const AudioClip& clip);
    const AudioMixerGroup& GroupOf(ESoundSource channel) const;
    Task<> ReleaseWhenStopped(Ref<AudioSource> source, std::unique_ptr<Owner> playback);

    const AudioClipPool& _audioClips;
    ParentedTemplatePool<AudioSource> _sourcesPool;
    bool _isSoundEnabled = true;
    const AudioMixer& _mixer;
    std::unordered_map<const AudioClip*, double> _lastTimePlayedSound;
    std::map<ESoundSource, const AudioMixerGroup*> _mixerGroups;
    std::optional<float> _templateVolume; ///< Read from the pool's first source.
};

}
