#pragma once

#include "Engine/Input/Input.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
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
    void QuitAndLaunchAgain();

    static PlayerUnit& Player() { return Resolve<PlayerUnit>(); }

    /// An active component of a class, or null.
    template <class T>
    static T* Shown()
    {
        for (T* component : Service<Scene>().FindAll<T>()) {
            if (component->Object().IsActive())
                return component;
        }
        return nullptr;
    }

    /// Posts the event and runs the frame that hears it.
    void Send(InputEvent event);
    /// Presses and releases the middle of an element, with the mouse or on a phone with a finger. Whatever covers the
    /// element gets the click instead.
    void Click(const SceneObject& element);
    void Click(const Component& element) { Click(element.Object()); }
    void Tap(EKey key);

private:
    void LaunchScene(const std::string& name);
};

}
