/*
 * Turns touches or mouse moves into a direction, one gesture at a time. Each frame Update reads
 * the device, which begins, steers or ends the gesture, then fades the group and, while no gesture
 * runs, glides both pieces back to rest. Screen points pass through ToCanvas, so that the base,
 * the stick and the drag share one space. Gestures end through EndGesture, which also zeroes the
 * direction.
 */
#include "Game/Scripts/Gameplay/Inputs/Joystick.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiSystem.h"

namespace Game::Scripts::Gameplay::Inputs {

namespace {

constexpr float SmoothTime = 0.2f;
constexpr float IdleHeight = 270; ///< Canvas units above the bottom edge.

void GlideTo(RectTransform& piece, Vec2 target, Vec2& velocity)
{
    piece.SetAnchoredPosition(SmoothDamp(piece.AnchoredPosition(), target, velocity, SmoothTime, Time::Delta()));
}

}

void Joystick::Describe(Fields& fields)
{
    fields.Required("base", _base);
    fields.Required("stick", _stick);
    fields.Required("joystickGroup", _joystickGroup);
    fields.Data("hiddenAlpha", _hiddenAlpha);
}

// A finger or button still held does not resume steering, since a gesture begins only on a new
// press. The velocities are cleared so that the next glide starts from rest.
void Joystick::CancelInput()
{
    EndGesture();
    _base->SetAnchoredPosition(IdlePosition());
    _stick->SetAnchoredPosition(IdlePosition());
    _joystickGroup->SetAlpha(_hiddenAlpha);
    _stickVelocity = _baseVelocity = {};
    _alphaVelocity = 0;
}

void Joystick::Start()
{
    CancelInput();
}

void Joystick::Update()
{
    if (Service<Device>().IsMobile())
        ReadTouches();
    else
        ReadMouse();

    const float alpha = _isUsingJoystick ? 1 : _hiddenAlpha;
    _joystickGroup->SetAlpha(SmoothDamp(_joystickGroup->Alpha(), alpha, _alphaVelocity, SmoothTime, Time::Delta()));
    if (!_isUsingJoystick) {
        GlideTo(*_base, IdlePosition(), _baseVelocity);
        GlideTo(*_stick, IdlePosition(), _stickVelocity);
    }
}

void Joystick::OnDisable()
{
    // It would not see the release.
    EndGesture();
}

void Joystick::ReadTouches()
{
    bool fingerIsDown = false;
    for (const Touch& touch : Service<Input>().Touches()) {
        if (!_isUsingJoystick && touch.phase == ETouchPhase::Began
            && !Service<UiSystem>().IsPointerOverUi(touch.fingerId)) {
            _joystickFingerId = touch.fingerId;
            BeginGesture(touch.position);
        }
        // Also runs for the touch that has just begun, so the stick joins the base in the same
        // frame.
        if (_isUsingJoystick && touch.fingerId == _joystickFingerId) {
            Steer(touch.position);
            fingerIsDown = true;
            if (touch.IsOver())
                EndGesture();
        }
        if (touch.phase == ETouchPhase::Cancelled)
            EndGesture();
    }
    // The finger may vanish from the list without a final phase, and the direction must not
    // outlast it.
    if (!fingerIsDown)
        EndGesture();
}

void Joystick::ReadMouse()
{
    const Input& input = Service<Input>();
    if (input.MouseDown() && !Service<UiSystem>().IsPointerOverUi())
        BeginGesture(input.MousePosition());

    if (!input.MouseHeld())
        EndGesture();
    else if (_isUsingJoystick)
        Steer(input.MousePosition());
}

void Joystick::BeginGesture(Vec2 screenPoint)
{
    _isUsingJoystick = true;
    _base->SetAnchoredPosition(ToCanvas(screenPoint));
}

void Joystick::Steer(Vec2 screenPoint)
{
    const Vec2 center = _base->AnchoredPosition();
    const Vec2 drag = ToCanvas(screenPoint) - center;
    const float radius = _base->Size().x / 2;
    // With a radius of 100, a drag of (120, 160) gives the direction (0.6, 0.8) and puts the stick
    // (60, 80) from the center, its length of 200 capped at 100.
    _inputValue = Normalized(drag);
    _stick->SetAnchoredPosition(center + _inputValue * std::min(Length(drag), radius));
}

void Joystick::EndGesture()
{
    _isUsingJoystick = false;
    _inputValue = {};
}

Vec2 Joystick::ToCanvas(Vec2 screenPoint) const
{
    return RectTransform::Of(Object()).ScreenToLocal(screenPoint);
}

// Measured from the middle: a height of 1080 gives y = 270 - 540 = -270.
Vec2 Joystick::IdlePosition() const
{
    // Asked anew each time, as the window may change its shape.
    return {0, IdleHeight - RectTransform::Of(Object()).Size().y / 2};
}

}
