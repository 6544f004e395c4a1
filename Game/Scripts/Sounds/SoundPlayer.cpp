/*
 * Turns a sound key into a playing source: the catalogue picks a clip, a repeat guard may refuse
 * it, and a pooled source is set up and started. A detached task waits for the source to stop,
 * invalidates the handles and gives the source back. Channel volumes are handled apart from this,
 * as decibel ramps on mixer groups.
 */
#include "Game/Scripts/Sounds/SoundPlayer.h"

#include "Engine/Async/Wait.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Enum.h"
#include "Engine/Tween/Tween.h"

#include <fmt/core.h>

namespace Game::Scripts::Sounds {

namespace {

// Counted per clip and not per key, so two variants of one sound may start together.
constexpr double RepeatGuardSeconds = 0.1;
constexpr float VolumeRampSeconds = 0.3f;
constexpr float QuietestVolume = 0.00001f; ///< -100 dB.

}

SoundPlayer::SoundPlayer(ParentedTemplatePool<AudioSource> sourcesPool, const AudioClipPool& audioClips,
    const AudioMixer& mixer, const std::map<ESoundSource, std::string>& mixerGroups)
    : _audioClips(audioClips)
    , _sourcesPool(std::move(sourcesPool))
    , _mixer(mixer)
{
    // Group names are resolved once here; GroupOf then needs only the channel.
    for (const auto& [channel, group] : mixerGroups)
        _mixerGroups[channel] = &mixer.Group(group);
}

void SoundPlayer::Mute(ESoundSource channel)
{
    AdjustVolume(channel, 0);
}

void SoundPlayer::AdjustVolume(ESoundSource channel, float volume)
{
    // The Music channel, for example, needs an exposed parameter called MusicVolume.
    const std::string parameter = fmt::format("{}Volume", NameOf(channel));
    const AudioMixerGroup* group = _mixer.FindExposed(parameter);
    if (!group)
        throw std::runtime_error(fmt::format("Unknown float in mixer {}", parameter));

    // Linear to decibels: 1 gives 0 dB and 0.5 about -6 dB. Zero is raised to the quietest volume
    // first, as its logarithm would be minus infinity.
    const float target = 20 * std::log10(std::clamp(volume, QuietestVolume, 1.0f));
    Tween(Service<Audio>().GroupVolume(*group), target, VolumeRampSeconds).Play(*this, [group](float decibels) {
        Service<Audio>().SetGroupVolume(*group, decibels);
    });
}

void SoundPlayer::Unmute(ESoundSource channel)
{
    // While sound is switched off, unmuting Master is ignored, so that it cannot override the
    // switch. Other channels are still restored.
    if (channel != ESoundSource::Master || _isSoundEnabled)
        AdjustVolume(channel, 1);
}

void SoundPlayer::ToggleSound(bool enable)
{
    _isSoundEnabled = enable;
    AdjustVolume(ESoundSource::Master, enable ? 1 : 0);
}

SoundHandle SoundPlayer::PlaySound(std::string_view clipName, ESoundSource channel)
{
    return Play(_audioClips.GetClip(clipName), std::nullopt, 1, channel);
}

SoundHandle SoundPlayer::PlaySound(std::string_view clipName, int variant, float volumeMultiplier, ESoundSource channel)
{
    const AudioClip& clip = variant < 0 ? _audioClips.GetClip(clipName) : _audioClips.GetClip(clipName, variant);
    return Play(clip, std::nullopt, volumeMultiplier, channel);
}

SoundHandle SoundPlayer::PlaySound(
    std::string_view clipName, Vec3 position, float volumeMultiplier, ESoundSource channel)
{
    return Play(_audioClips.GetClip(clipName), position, volumeMultiplier, channel);
}

void SoundPlayer::ResizePool(int size)
{
    const SceneObject& parent = *_sourcesPool.DefaultParent();
    std::vector<AudioSource*> kept;
    // Counts active children as taken and draws more until `size` is reached. With size 8, three
    // playing and ten free, five are drawn and the other five free ones are destroyed below.
    for (auto taken = std::ranges::count_if(parent.Children(), &SceneObject::IsActiveSelf); taken < size; ++taken)
        kept.push_back(&_sourcesPool.Get());
    // Loops over a copy of the list, so destroying a child cannot upset the iteration.
    for (SceneObject* source : std::vector(parent.Children())) {
        if (!source->IsActiveSelf())
            source->Destroy();
    }
    // Released only after the clean-up, which would otherwise destroy these as inactive ones.
    for (AudioSource* source : kept)
        _sourcesPool.Release(*source);
}

SoundHandle SoundPlayer::Play(
    const AudioClip& clip, std::optional<Vec3> position, float volumeMultiplier, ESoundSource channel)
{
    // Comes before the guard, so a channel without a group throws before the clip is recorded as
    // started.
    const AudioMixerGroup& group = GroupOf(channel);
    if (!TryRecordStart(clip))
        return {};

    AudioSource& source = _sourcesPool.Get();
    // Read before the first SetVolume below. Sources are released without their volume being
    // restored, so a later reading could pick up an earlier sound's multiplier.
    if (!_templateVolume)
        _templateVolume = source.Volume();
    source.SetOutput(&group);
    source.SetClip(&clip);
    source.SetVolume(*_templateVolume * volumeMultiplier);
    source.SetSpatialBlend(position ? 1 : 0);
    source.Object().SetPosition(position.value_or(Vec3()));
    source.Play();

    // Marks this one playback: the handle only refers to it, while the waiting task owns it and
    // decides when it ends.
    auto playback = std::make_unique<Owner>();
    const SoundHandle handle(*playback, source, *_templateVolume);
    ReleaseWhenStopped(source, std::move(playback)).Detach();
    return handle;
}

bool SoundPlayer::TryRecordStart(const AudioClip& clip)
{
    const double now = Service<Clock>().Now();
    // Leaves an existing time untouched, and a refused request does not renew it. Requests at 0,
    // 0.06 and 0.12 seconds therefore start the clip at 0 and 0.12.
    const auto [lastStart, isFirst] = _lastTimePlayedSound.try_emplace(&clip, now);
    if (!isFirst && now - lastStart->second < RepeatGuardSeconds)
        return false;
    lastStart->second = now;
    return true;
}

const AudioMixerGroup& SoundPlayer::GroupOf(ESoundSource channel) const
{
    const auto found = _mixerGroups.find(channel);
    if (found == _mixerGroups.end())
        throw std::runtime_error(fmt::format("The {} channel has no mixer group", NameOf(channel)));
    return *found->second;
}

Task<> SoundPlayer::ReleaseWhenStopped(Ref<AudioSource> source, std::unique_ptr<Owner> playback)
{
    // A source plays from the moment it is told to, so only the end is waited for and no early stop is missed.
    co_await WaitUntil([source] { return !source || !source->IsPlaying(); });
    // Ends the playback before the release, so old handles are invalid by the time the source can
    // be taken for another sound.
    playback.reset();
    if (source) {
        // Play does not set looping, so a source released with it on would loop its next clip too.
        source->SetLooping(false);
        _sourcesPool.Release(*source);
    }
}

}
