/*
 * Plays the game through input events, as a person's fingers, mouse or keys would. Steering and
 * pressing share one pointer: on the joystick, steering is a press that is held and dragged, and
 * any new press first releases whatever is held. The pointer, keys and heading are remembered, so
 * that only changes are posted and each press gets its release.
 */
#include "Tools/Playtest/Bots/Hands.h"

#include "Engine/Core/Service.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/UiSystem.h"

namespace Playtest {

namespace {

// Four keys, alone or in neighbouring pairs, give eight directions.
constexpr int KeyboardHeadings = 8;
constexpr int JoystickHeadings = 16;
constexpr Vec2 JoystickPlace{0.5f, 0.2f}; ///< Shares of the screen.
constexpr float JoystickDrag = 40;        ///< Pixels.

void Post(InputEvent event)
{
    Service<Input>().Post(std::move(event));
}

}

Hands::Hands(EControls controls, int fingerId)
    : _controls(controls)
    , _fingerId(fingerId)
{
    const int count = controls == EControls::Keyboard ? KeyboardHeadings : JoystickHeadings;
    // Evenly spread from straight ahead: 45 degrees apart on the keyboard, 22.5 on the joystick.
    for (int i = 0; i < count; ++i)
        _headings.push_back(Yaw(360.0f * i / count) * Axis::Forward);
}

void Hands::Steer(Vec3 heading)
{
    if (heading == _heading)
        return;
    if (heading == Vec3(0))
        LetGo();
    else if (_controls == EControls::Keyboard)
        SteerByKeys(heading);
    else
        SteerByJoystick(heading);
    // Set last, because letting go and pressing both clear it.
    _heading = heading;
}

void Hands::Press(Vec2 point)
{
    LetGo();
    // The press point stays where it is as the centre for the joystick, while the pointer follows
    // each drag.
    _pointer = _pressPoint = point;
    if (_controls == EControls::Touch)
        Post(TouchEvent{_fingerId, ETouchPhase::Began, point});
    else
        Post(MouseButtonEvent{point, true});
}

void Hands::Drag(Vec2 point)
{
    if (!_pointer)
        return;
    _pointer = point;
    if (_controls == EControls::Touch)
        Post(TouchEvent{_fingerId, ETouchPhase::Moved, point});
    else
        Post(MouseMoveEvent{point});
}

void Hands::Lift()
{
    if (!_pointer)
        return;
    if (_controls == EControls::Touch)
        Post(TouchEvent{_fingerId, ETouchPhase::Ended, *_pointer});
    else
        Post(MouseButtonEvent{*_pointer, false});
    _pointer.reset();
}

void Hands::Tap(Vec2 point)
{
    Press(point);
    Lift();
}

bool Hands::TryClick(const SceneObject& button)
{
    if (!Service<UiSystem>().CanBeClicked(button))
        return false;
    // The tap also ends any steering and clears the heading, so the next call to steer posts its
    // events afresh.
    Tap(UiSystem::ScreenRectOf(button).Center());
    return true;
}

void Hands::SetKey(EKey key, bool pressed)
{
    if (pressed == (std::ranges::count(_heldKeys, key) > 0))
        return;
    if (pressed)
        _heldKeys.push_back(key);
    else
        std::erase(_heldKeys, key);
    Post(KeyEvent{key, pressed});
}

void Hands::LetGo()
{
    Lift();
    // Ends because releasing a key takes it off the list.
    while (!_heldKeys.empty())
        SetKey(_heldKeys.back(), false);
    _heading = {};
}

Vec2 Hands::ScreenPoint(Vec2 share)
{
    return share * Vec2(Service<Device>().ScreenSize());
}

void Hands::SteerByKeys(Vec3 heading)
{
    // A diagonal heading has about 0.71 on both axes and holds two keys; a straight one holds a
    // single key.
    constexpr float Threshold = 0.5f;
    Lift();
    SetKey(EKey::W, heading.z > Threshold);
    SetKey(EKey::S, heading.z < -Threshold);
    SetKey(EKey::D, heading.x > Threshold);
    SetKey(EKey::A, heading.x < -Threshold);
}

void Hands::SteerByJoystick(Vec3 heading)
{
    if (!IsSteering())
        Press(ScreenPoint(JoystickPlace));
    // Measured from the press point and not from the last position, so turns do not add up:
    // straight ahead is always 40 pixels along y from where the finger came down.
    Drag(_pressPoint + Vec2(heading.x, heading.z) * JoystickDrag);
}

}
