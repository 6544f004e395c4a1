#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Game/Scripts/Game.h"

#include <string>
#include <vector>

namespace Game::Scripts::Sounds {

struct AudioClipInfo {
    std::string Name;
    std::vector<const AudioClip*> Clips; ///< The variants; at least one.

    void Describe(Fields& fields);
};

/// The catalogue of sounds by key. An unknown key gives the fallback clip.
class AudioClipPool final : public Config {
public:
    void Describe(Fields& fields) override;

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// A random variant.
    const AudioClip& GetClip(std::string_view name) const;
    /// `id` is not negative, and wraps round the variants.
    const AudioClip& GetClip(std::string_view name, int id) const;

private:
    const AudioClipInfo* Find(std::string_view name) const;

    const AudioClip* _fallbackClip = nullptr;
    std::vector<AudioClipInfo> _audioClips;
};

}
