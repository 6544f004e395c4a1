#pragma once

#include "Game/Scripts/Sounds/ESoundSource.h"
#include "Game/Scripts/Sounds/SoundHandle.h"

#include <string_view>

namespace Game::Scripts::Sounds {

/// Plays sounds by their catalogue keys and ramps the channels' volumes. A clip that has only just started is
/// refused, and the handle is then invalid.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;

    virtual void Mute(ESoundSource channel) = 0;
    /// `volume` is linear, from 0 to 1.
    virtual void AdjustVolume(ESoundSource channel, float volume) = 0;
    virtual void Unmute(ESoundSource channel) = 0;

    /// A random variant, flat.
    virtual SoundHandle PlaySound(std::string_view clipName, ESoundSource channel) = 0;
    /// A given variant, flat. The number wraps round; a negative one picks at random.
    virtual SoundHandle PlaySound(
        std::string_view clipName, int variant, float volumeMultiplier, ESoundSource channel) = 0;
    /// A random variant, from a place in the world.
    virtual SoundHandle PlaySound(
        std::string_view clipName, Vec3 position, float volumeMultiplier, ESoundSource channel) = 0;
};

}
