/*
 * Fills both haptic interfaces with one object that cannot be switched off: toggling is ignored,
 * and it always reads as supported and enabled.
 */
#pragma once

#include "Game/Scripts/Effects/IHapticConfiguration.h"
#include "Game/Scripts/Effects/IHapticManager.h"

namespace Game::Scripts::Effects {

/// Logs impacts instead of playing them.
class FakeHapticManager final : public IHapticManager, public IHapticConfiguration {
public:
    void DoImpact(EImpactPower impactPower) override;

    void ToggleHaptics(bool) override { }
    bool IsSupported() const override { return true; }
    bool IsHapticsEnabled() const override { return true; }
};

}
