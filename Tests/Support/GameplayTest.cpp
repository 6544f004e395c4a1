/*
 * Launches gameplay scenes and works them through input events. Quitting restarts the runtime and
 * then goes through the same launch; clicks and taps are a press and a release, each with its own
 * frame.
 */
#include "Tests/Support/GameplayTest.h"

#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"

namespace Tests {

void GameplayTest::LaunchScene(const std::string& name)
{
    // Cleared before launching, so the scene does not resume from a checkpoint left by an earlier
    // run.
    FirstStory::ClearRestartCheckpoint();
    Launch(name);
    Step();
}

void GameplayTest::QuitAndLaunchAgain()
{
    // Copied first, because `Relaunch` destroys the runtime the scene belongs to.
    const std::string name = Service<Scene>().Name();
    Relaunch();
    LaunchScene(name);
}

void GameplayTest::Send(InputEvent event)
{
    Service<Input>().Post(std::move(event));
    Step();
}

void GameplayTest::Click(const SceneObject& element)
{
    const Vec2 point = UiSystem::ScreenRectOf(element).Center();
    if (options.mobile) {
        Send(TouchEvent{0, ETouchPhase::Began, point});
        Send(TouchEvent{0, ETouchPhase::Ended, point});
    } else {
        Send(MouseButtonEvent{point, true});
        Send(MouseButtonEvent{point, false});
    }
}

void GameplayTest::Tap(EKey key)
{
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

}
