#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

struct PointerEvent {
    int pointerId = 0; ///< A finger's id, or UiSystem::MouseId.
    Vec2 position;     ///< In pixels from the bottom left.
};

/// For a component that takes presses on a graphic of its object, or on a pointer-blocking graphic below it.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) { }
    /// Follows every OnPointerDown, wherever and however the press ends, unless the handler has been destroyed.
    virtual void OnPointerUp(const PointerEvent&) { }
    /// After OnPointerUp, when the press was released over the same handler.
    virtual void OnPointerClick(const PointerEvent&) { }

protected:
    ~IPointerHandler() = default;
};

}
