#pragma once

#include "Game/Scripts/Effects/IHapticConfiguration.h"
#include "Game/Scripts/Effects/IHapticManager.h"

namespace Game::Scripts::Effects {

/// Turns impacts into vibrations of the device.
class DeviceHapticManager final : public IHapticManager, public IHapticConfiguration {
public:
    void DoImpact(EImpactPower impactPower) override;

    /// Switching on answers with a vibration.
    void ToggleHaptics(bool enable) override;
    bool IsSupported() const override { return true; }
    bool IsHapticsEnabled() const override { return _isEnabled; }

private:
    bool _isEnabled = true;
};

}
