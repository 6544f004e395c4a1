/*
 * Picks a clip for a sound key from the configured list. Both lookups go through one linear
 * search, then choose a variant at random or by number, and fall back to a single clip when the
 * key is not found.
 */
#include "Game/Scripts/Sounds/AudioClipPool.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Sounds {

void AudioClipInfo::Describe(Fields& fields)
{
    fields.Required("name", Name);
    fields.Required("clips", Clips);
    // GetClip takes a random index or a remainder from the size and dereferences the entry, so it
    // relies on a list that is not empty and holds no nulls.
    fields.Check(!Clips.empty() && std::ranges::count(Clips, nullptr) == 0, "clips", "one clip or more");
}

void AudioClipPool::Describe(Fields& fields)
{
    fields.Required("fallbackClip", _fallbackClip);
    fields.Check(_fallbackClip != nullptr, "fallbackClip", "a clip");
    fields.Data("audioClips", _audioClips);
}

const AudioClip& AudioClipPool::GetClip(std::string_view name) const
{
    const AudioClipInfo* info = Find(name);
    return info ? *info->Clips[DecorRandom().Index(info->Clips.size())] : *_fallbackClip;
}

const AudioClip& AudioClipPool::GetClip(std::string_view name, int id) const
{
    const AudioClipInfo* info = Find(name);
    // With three variants, id 7 gives index 1.
    return info ? *info->Clips[static_cast<std::size_t>(id) % info->Clips.size()] : *_fallbackClip;
}

const AudioClipInfo* AudioClipPool::Find(std::string_view name) const
{
    // If two entries share a name, the first one is used.
    const auto found = std::ranges::find(_audioClips, name, &AudioClipInfo::Name);
    return found == _audioClips.end() ? nullptr : &*found;
}

}
