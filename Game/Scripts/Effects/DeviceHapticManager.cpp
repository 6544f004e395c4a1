/*
 * Translates the strength of an impact into an amplitude and a frequency for the device's
 * vibration, as long as haptics are switched on.
 */
#include "Game/Scripts/Effects/DeviceHapticManager.h"

#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"
#include "Game/Scripts/Game.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Game::Scripts::Effects {

namespace {

struct Emphasis {
    float amplitude;
    float frequency;
};

Emphasis EmphasisOf(EImpactPower impactPower)
{
    switch (impactPower) {
    case EImpactPower::VeryLow: return {0.01f, 0.3f};
    case EImpactPower::Low: return {0.02f, 0.6f};
    case EImpactPower::Medium: return {0.09f, 1};
    case EImpactPower::High: return {0.12f, 1};
    case EImpactPower::VeryHigh: return {0.15f, 1};
    }
    // Reached only by a number cast to the enum that matches none of the cases above.
    throw std::out_of_range(fmt::format("impactPower is out of range: {}", static_cast<int>(impactPower)));
}

}

void DeviceHapticManager::DoImpact(EImpactPower impactPower)
{
    // Comes before the lookup, so while haptics are off even an invalid strength does not throw.
    if (!_isEnabled)
        return;
    const Emphasis emphasis = EmphasisOf(impactPower);
    Service<Device>().Vibrate(emphasis.amplitude, emphasis.frequency);
}

void DeviceHapticManager::ToggleHaptics(bool enable)
{
    _isEnabled = enable;
    // The flag must be set by now, as DoImpact tests it. The pulse lets the player feel that
    // haptics are on, and it comes even if they already were.
    if (enable)
        DoImpact(EImpactPower::Medium);
}

}
