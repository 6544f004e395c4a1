#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"
#include "Engine/Platform/DeviceFacts.h"
#include "Engine/Platform/PlatformOptions.h"

#include <string>

namespace Engine {

/// What the game knows of the device and of its own place on it. It exists with or without a window; requests that
/// reach outside the process are events, which only a real window carries out.
class Device {
public:
    explicit Device(const PlatformOptions& options);

    bool IsMobile() const { return _mobile; }
    bool IsEditor() const { return _editor; }
    /// A lower-case ISO 639 code such as "ru"; empty when unknown.
    const std::string& SystemLanguage() const { return _systemLanguage; }
    const ApplicationFacts& Application() const { return _application; }
    /// Asks the system anew on every call.
    DeviceFacts Facts() const { return DeviceFacts::Query(); }

    /// In pixels.
    Vec2i ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2i size) { _screenSize = glm::max(size, Vec2i(1)); }
    float Aspect() const { return static_cast<float>(_screenSize.x) / static_cast<float>(_screenSize.y); }

    /// One short vibration; both values run from 0 to 1. Returns at once, and does nothing without a motor.
    void Vibrate(float amplitude, float frequency) { VibrationRequested.Raise(amplitude, frequency); }
    /// Shows a web page in the user's browser. Anything but an http or https address is refused with a warning.
    bool OpenPage(const std::string& address);

    /// Ends the main loop after this frame.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    bool IsInBackground() const { return _isInBackground; }
    /// For the window, or whatever stands in for it. Leaving the foreground releases all input.
    void SetInBackground(bool inBackground);

    /// True on going to the background, false on coming back.
    Event<bool> Paused;
    /// Raised once, before anything is torn down.
    Event<> Quitting;
    /// Amplitude and frequency.
    Event<float, float> VibrationRequested;
    Event<const std::string&> PageRequested;

private:
    bool _mobile;
    bool _editor;
    Vec2i _screenSize;
    std::string _systemLanguage;
    ApplicationFacts _application;
    bool _isQuitRequested = false;
    bool _isInBackground = false;
};

}
