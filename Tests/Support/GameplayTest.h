#pragma once

#include "Tests/Support/GameTest.h"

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

private:
    void LaunchScene(const std::string& name)
    {
        Launch(name);
        Step();
    }
};

}
