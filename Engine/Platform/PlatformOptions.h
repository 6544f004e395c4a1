#pragma once

#include "Engine/Math/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class EDisplay {
    None,      ///< Nothing is drawn.
    Window,    ///< Every frame is drawn and shown, and the window feeds the input.
    Offscreen, ///< Needs no display server; frames are drawn for screenshots.
};

enum class EAudioDevice {
    None,     ///< Sounds keep time in silence.
    System,   ///< The default sound card, or silence if there is none.
    Loopback, ///< Mixes into memory; see Audio::TakeRecording.
};

/// How the program presents itself to the system and to services.
struct ApplicationFacts {
    std::string name = "Stallwood";
    std::string identifier = "com.tavrenn.stallwood";
    std::string version = STALLWOOD_VERSION;
    std::string installerName;             ///< The store that installed it; empty when none did.
    std::string icon = "Icons/Ui/AppIcon"; ///< The name of a PNG asset.
    std::string advertisingId;             ///< What the system gives it to show ads by; a desktop gives none.
    bool isDeveloperInstall = false;       ///< Installed for development, as a phone allows; never on a desktop.
#ifdef NDEBUG
    bool isDebugBuild = false;
#else
    bool isDebugBuild = true;
#endif
};

/// What the device and the window are told at the start.
struct PlatformOptions {
    bool mobile = false;
    bool editor = false;
    std::string systemLanguage = "en"; ///< See QuerySystemLanguage.
    ApplicationFacts application;

    EDisplay display = EDisplay::None;
    Vec2i screenSize{540, 960};
    bool shrinkToDesktop = false; ///< A window too large for the desktop opens smaller, in the same shape.
    bool fullscreen = false;
};

/// From a text such as "1280x720"; none when it is malformed or no screen is of that size.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

}
