#pragma once

#include "Engine/Input/InputEvent.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Touch {
    int fingerId = 0;
    ETouchPhase phase = ETouchPhase::Began;
    Vec2 position;

    /// This is the touch's last frame.
    bool IsOver() const { return phase == ETouchPhase::Ended || phase == ETouchPhase::Cancelled; }
};

/// The keyboard, mouse and touch screen as they stand in this frame, built from a queue of events. Positions are
/// screen pixels from the bottom left.
///
/// A key, button or finger makes at most one change a frame; an event that would make a second waits for the next
/// frame, with everything behind it. So the quickest tap is still seen going down, where it went down, and then up.
/// Touches and the mouse are separate: neither stands in for the other, except in PrimaryDown.
class Input {
public:
    /// Takes effect at the start of the next frame.
    void Post(InputEvent event) { _queue.push_back(std::move(event)); }

    bool KeyDown(EKey key) const { return StateOf(key).WentDown(); }
    bool KeyHeld(EKey key) const { return StateOf(key).held; }
    /// -1, 0 or 1: "Horizontal" or "Vertical", from WASD and the arrows. Throws for any other name.
    float RawAxis(std::string_view name) const;
    /// The characters typed in this frame, as UTF-8. Backspace and Return are keys, not characters.
    const std::string& TypedText() const { return _typedText; }

    Vec2 MousePosition() const { return _mousePosition; }
    bool MouseDown() const { return _mouseButton.WentDown(); }
    bool MouseHeld() const { return _mouseButton.held; }
    /// Notches turned in this frame, positive away from the user.
    float Wheel() const { return _wheel; }

    /// In the order in which they began. A touch is listed for the last time in the frame in which it ends.
    std::span<const Touch> Touches() const { return _touches; }

    /// The left mouse button went down or a touch began.
    bool PrimaryDown() const;
    /// This frame's releases come from a loss of focus and not from the player, so they are not clicks.
    bool FocusLost() const { return _focusLost; }

    /// The first step of a frame, for the Runtime.
    void BeginFrame();

private:
    struct ButtonState {
        bool held = false;
        bool changed = false;

        bool WentDown() const { return changed && held; }
        /// False if it has changed in this frame already.
        bool Set(bool pressed);
    };

    const ButtonState& StateOf(EKey key) const { return _keys[static_cast<std::size_t>(key)]; }

    void ForgetLastFrame();

    // Each returns false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const MouseButtonEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const TouchEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const FocusLostEvent& event);

    std::vector<InputEvent> _queue;
    std::array<ButtonState, KeyCount> _keys;
    ButtonState _mouseButton;
    std::vector<Touch> _touches;
    std::string _typedText;
    Vec2 _mousePosition;
    float _wheel = 0;
    bool _focusLost = false;
};

}
