#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// What the game knows of the device and of its own place on it. It exists with or without a window.
class Device {
public:
    Device(bool mobile, bool editor, Vec2i screenSize)
        : _mobile(mobile)
        , _editor(editor)
        , _screenSize(screenSize)
    {
    }

    bool IsMobile() const { return _mobile; }
    bool IsEditor() const { return _editor; }

    /// In pixels.
    Vec2i ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2i size) { _screenSize = glm::max(size, Vec2i(1)); }
    float Aspect() const { return static_cast<float>(_screenSize.x) / static_cast<float>(_screenSize.y); }

    /// True on going to the background, false on coming back.
    Event<bool> Paused;
    /// Raised once, before anything is torn down.
    Event<> Quitting;

private:
    bool _mobile;
    bool _editor;
    Vec2i _screenSize;
};

}
