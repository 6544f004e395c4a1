/*
 * Lets a caller ask whether vibration is supported and on, and switch it.
 */
#pragma once

namespace Game::Scripts::Effects {

/// The switch for vibration.
class IHapticConfiguration {
public:
    virtual ~IHapticConfiguration() = default;

    virtual void ToggleHaptics(bool enable) = 0;
    virtual bool IsSupported() const = 0;
    virtual bool IsHapticsEnabled() const = 0;
};

}
