#pragma once

#include "Engine/Input/InputEvent.h"

#include <SDL_events.h>

#include <optional>
#include <vector>

namespace Engine {

/// Turns SDL's events into input events and changes of the Device. Private to the platform module.
class EventTranslator {
public:
    /// A mobile device has fingers and no mouse, any other the reverse; SDL makes the one stand in for the other.
    explicit EventTranslator(bool isMobile)
        : _isMobile(isMobile)
    {
    }

    /// In the units of mouse positions, which on a dense screen are larger than pixels.
    void SetWindowSize(Vec2i points) { _windowSize = glm::max(points, Vec2i(1)); }
    void Translate(const SDL_Event& event);

private:
    void TranslateWindow(const SDL_WindowEvent& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateFinger(const SDL_TouchFingerEvent& event);
    int FingerIdOf(SDL_FingerID finger);

    bool _isMobile;
    Vec2 _windowSize{1};
    std::vector<std::optional<SDL_FingerID>> _fingers; ///< SDL's id for each of ours that is down.
};

}
