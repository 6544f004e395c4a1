/*
 * Records the vibrations that a haptic manager requests from the device and checks their values
 * and the on/off switch.
 */
#include "Engine/Platform/Device.h"
#include "Game/Scripts/Effects/DeviceHapticManager.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

using HapticsTest = GameTest;

TEST_F(HapticsTest, ImpactsVibrateOnlyWhileSwitchedOn)
{
    std::vector<Vec2> vibrations;
    Service<Device>().VibrationRequested.Subscribe(
        owner, [&](float amplitude, float frequency) { vibrations.emplace_back(amplitude, frequency); });
    DeviceHapticManager haptics;

    haptics.DoImpact(EImpactPower::Low);
    haptics.ToggleHaptics(false);
    haptics.DoImpact(EImpactPower::VeryHigh);
    EXPECT_FALSE(haptics.IsHapticsEnabled());
    haptics.ToggleHaptics(true);
    haptics.DoImpact(EImpactPower::VeryLow);

    // Low gives the first pair and VeryLow the last, with (0.09, 1) between them. The order
    // counts.
    EXPECT_THAT(vibrations, testing::ElementsAre(Vec2(0.02f, 0.6f), Vec2(0.09f, 1), Vec2(0.01f, 0.3f)));
    // A power outside the known ones must throw rather than vibrate.
    EXPECT_THROW(haptics.DoImpact(static_cast<EImpactPower>(5)), std::out_of_range);
}

}
