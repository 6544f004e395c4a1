#pragma once

namespace Game::Scripts::Sounds {

/// The switch for all sound.
class ISoundConfiguration {
public:
    virtual ~ISoundConfiguration() = default;

    virtual void ToggleSound(bool enable) = 0;
    virtual bool IsSoundEnabled() const = 0;
};

}
