/*
 * Turns a queue of input events into one state per frame. BeginFrame clears what lasts a single
 * frame, then applies events in order until one is refused; that event and those behind it wait
 * for the next frame. An Apply refuses when it would hide a change made in this frame, so a press
 * and release that arrive together show in two successive frames.
 */
#include "Engine/Input/Input.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

bool Input::ButtonState::Set(bool pressed)
{
    // A repeat of the current state is accepted without effect, so it does not hold up the queue.
    if (pressed == held)
        return true;
    if (changed)
        return false;
    held = pressed;
    changed = true;
    return true;
}

float Input::RawAxis(std::string_view name) const
{
    // Opposite keys cancel out, 1 - 1 = 0, while a letter and its arrow together still give 1.
    const auto either = [this](EKey letter, EKey arrow) { return KeyHeld(letter) || KeyHeld(arrow) ? 1.0f : 0.0f; };
    if (name == "Horizontal")
        return either(EKey::D, EKey::RightArrow) - either(EKey::A, EKey::LeftArrow);
    if (name == "Vertical")
        return either(EKey::W, EKey::UpArrow) - either(EKey::S, EKey::DownArrow);
    throw std::invalid_argument(fmt::format("There is no input axis named \"{}\"", name));
}

bool Input::PrimaryDown() const
{
    return MouseDown() || std::ranges::find(_touches, ETouchPhase::Began, &Touch::phase) != _touches.end();
}

void Input::BeginFrame()
{
    // Must come first: change marks left from the last frame would make the events below be
    // refused.
    ForgetLastFrame();
    auto next = _queue.begin();
    while (next != _queue.end() && !_focusLost && std::visit([this](const auto& event) { return Apply(event); }, *next))
        ++next;
    _queue.erase(_queue.begin(), next);
}

void Input::ForgetLastFrame()
{
    for (ButtonState& key : _keys)
        key.changed = false;
    _mouseButton.changed = false;
    // Finished touches go before the phases are reset, since the reset would hide that they are
    // over.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches)
        touch.phase = ETouchPhase::Stationary;
    _typedText.clear();
    _wheel = 0;
    _focusLost = false;
}

bool Input::Apply(const KeyEvent& event)
{
    return event.key == EKey::None || _keys[static_cast<std::size_t>(event.key)].Set(event.pressed);
}

bool Input::Apply(const MouseMoveEvent& event)
{
    // A press or a release is seen at the place where it happened.
    if (_mouseButton.changed)
        return false;
    _mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseButtonEvent& event)
{
    // Tested before the position is touched, because Set would refuse only after the pointer had
    // already moved away from the earlier click.
    if (_mouseButton.changed)
        return false;
    _mousePosition = event.position;
    return _mouseButton.Set(event.pressed);
}

bool Input::Apply(const WheelEvent& event)
{
    // Notches within a frame add up: 1, 1 and -1 leave 1.
    _wheel += event.notches;
    return true;
}

bool Input::Apply(const TouchEvent& event)
{
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        // Anything but a beginning is the rest of a touch that has been cancelled.
        if (event.phase == ETouchPhase::Began)
            _touches.push_back({event.fingerId, event.phase, event.position});
        return true;
    }
    // A beginning or an end stays visible for a whole frame; later moves, by contrast, overwrite
    // one another and the last position wins.
    if (touch->phase == ETouchPhase::Began || touch->IsOver())
        return false;
    if (event.phase == ETouchPhase::Began) {
        // The finger's last release was lost.
        touch->phase = ETouchPhase::Cancelled;
        // The beginning stays queued: this frame shows the old touch as cancelled, the next one
        // erases it and adds the new touch from the same event.
        return false;
    }
    touch->phase = event.phase;
    touch->position = event.position;
    return true;
}

bool Input::Apply(const TextEvent& event)
{
    _typedText += event.text;
    return true;
}

bool Input::Apply(const FocusLostEvent&)
{
    const auto beganOrEnded = [](const Touch& touch) { return touch.phase == ETouchPhase::Began || touch.IsOver(); };
    // Waits until earlier presses, releases and touch changes have had their frame. After this no
    // button is marked as changed, so each Set below succeeds.
    if (_mouseButton.changed || std::ranges::any_of(_keys, &ButtonState::changed)
        || std::ranges::any_of(_touches, beganOrEnded))
        return false;

    for (ButtonState& key : _keys)
        key.Set(false);
    _mouseButton.Set(false);
    for (Touch& touch : _touches)
        touch.phase = ETouchPhase::Cancelled;
    // Stops BeginFrame's loop, so whatever follows the loss of focus is applied in the next frame.
    _focusLost = true;
    return true;
}

}
