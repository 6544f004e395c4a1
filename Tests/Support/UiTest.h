#pragma once

#include "Engine/Input/Input.h"
#include "Engine/Ui/UiSystem.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine that is worked through its mouse, fingers and keys, a frame for each event.
class UiTest : public EngineTest {
protected:
    void Send(InputEvent event)
    {
        Service<Input>().Post(std::move(event));
        Step();
    }

    void Click(Vec2 pixel)
    {
        Send(MouseButtonEvent{pixel, true});
        Send(MouseButtonEvent{pixel, false});
    }

    void Tap(EKey key)
    {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    static Vec2 MiddleOf(const SceneObject& object) { return UiSystem::ScreenRectOf(object).Center(); }
};

/// Matches a Rect within a hundredth of a unit.
MATCHER_P4(IsRect, x, y, width, height, "")
{
    *result_listener << fmt::format("is {}, {}, {}, {}", arg.position.x, arg.position.y, arg.size.x, arg.size.y);
    return Length(arg.position - Vec2(x, y)) < 0.01f && Length(arg.size - Vec2(width, height)) < 0.01f;
}

}
