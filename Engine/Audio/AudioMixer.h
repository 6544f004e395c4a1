#pragma once

#include "Engine/Assets/Asset.h"

#include <string>
#include <vector>

namespace Engine {

/// A bus of a mixer. What plays through it is attenuated by its volume and by that of every group above it.
struct AudioMixerGroup {
    std::string name;
    std::string parentName;                  ///< An earlier group; empty for one that feeds the output.
    std::string exposedAs;                   ///< The name under which the game reads and sets the volume, if any.
    float volume = 0;                        ///< Decibels at launch.
    const AudioMixerGroup* parent = nullptr; ///< Linked by the mixer.

    void Describe(Fields& fields);
};

/// A tree of mixer groups. Being an asset it never changes: the Audio service holds the live volumes.
class AudioMixer final : public Config {
public:
    void Describe(Fields& fields) override;

    /// Throws for an unknown name.
    const AudioMixerGroup& Group(std::string_view name) const;
    /// The group whose volume is exposed under a name, or null.
    const AudioMixerGroup* FindExposed(std::string_view parameter) const;

private:
    std::vector<AudioMixerGroup> _groups;
};

}
