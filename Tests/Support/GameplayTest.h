#pragma once

#include "Engine/Platform/Device.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Tests/Support/GameTest.h"

#include <array>

namespace Tests {

/// The shipped gameplay scene under the real game loop, worked through real input. Assets that a test replaces and
/// `options` are set before it launches.
class GameplayTest : public GameTest {
protected:
    /// The game as it is played. The run has started when this returns.
    void LaunchWithStory() { LaunchScene("Gameplay"); }
    /// The same scene without the story: the player has control, and nothing spawns.
    void LaunchWithoutStory() { LaunchScene("Sandbox"); }

    /// Quits, and launches the same scene with the same saves.
    void QuitAndLaunchAgain()
    {
        const std::string name = Service<Scene>().Name();
        Relaunch();
        LaunchScene(name);
    }

    /// Phone screens, from the common shape to the tallest.
    static constexpr std::array<Vec2i, 3> PhoneScreens{{{540, 960}, {720, 1440}, {1080, 2340}}};

    /// The thumb that was steering when a window opened rests in the lower 40% of a phone's screen.
    static testing::AssertionResult IsAboveTheSteeringThumb(const UIButton& button)
    {
        const Vec2i screen = Service<Device>().ScreenSize();
        const float bottom = button.Transform().ScreenRect().position.y;
        if (bottom > 0.4f * screen.y)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
            << button.Object().Name() << " reaches down to " << bottom << " on " << screen.x << "x" << screen.y;
    }

private:
    void LaunchScene(const std::string& name)
    {
        Launch(name);
        Step();
    }
};

}
