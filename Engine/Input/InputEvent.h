#pragma once

#include "Engine/Input/Key.h"
#include "Engine/Math/Math.h"

#include <string>
#include <variant>

// What a window, a test or a bot tells the Input. Positions are screen pixels from the bottom left.
namespace Engine {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct KeyEvent {
    EKey key;
    bool pressed;
};

struct MouseMoveEvent {
    Vec2 position;
};

/// Of the left button, the only one that is heard.
struct MouseButtonEvent {
    Vec2 position;
    bool pressed;
};

struct WheelEvent {
    float notches; ///< Positive away from the user.
};

struct TouchEvent {
    int fingerId; ///< Not negative; stays the same from the touch's beginning to its end.
    ETouchPhase phase;
    Vec2 position;
};

struct TextEvent {
    std::string text; ///< UTF-8.
};

/// The game no longer hears the devices: everything held is released and every touch cancelled.
struct FocusLostEvent { };

using InputEvent =
    std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, TextEvent, FocusLostEvent>;

}
