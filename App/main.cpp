/*
 * Turns the command line into RuntimeOptions, builds the Runtime from them, launches the chosen
 * scene and hands over to the main loop. DeclareOptions ties the options to the fields of one
 * CommandLine, the parse fills them in and OptionsFor reads them, so the three must run in that
 * order. Parse errors and errors from running are caught separately and end in different exit
 * codes.
 */
#include "Engine/Core/Log.h"
#include "Engine/Platform/DeviceFacts.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Scripts/Launch.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace {

using namespace Engine;

constexpr Vec2i DesktopWindowSize{1280, 720};
constexpr Vec2i PhoneWindowSize{540, 960};
constexpr int BadOptionsExitCode = 2;

struct CommandLine {
    bool phone = false;
    bool editor = false;
    bool fullscreen = false;
    std::string scene = "Boot";
    std::optional<Vec2i> size;
    std::optional<EQuality> quality;
    std::string saveFolder;
};

// The options and both callbacks keep references into `line`, so it must outlive the parse.
void DeclareOptions(CLI::App& app, CommandLine& line)
{
    const auto readSize = [&line](const std::string& text) {
        line.size = ParseScreenSize(text);
        if (!line.size)
            throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 1280x720");
    };
    const auto readQuality = [&line](const std::string& name) {
        // The IsMember check on this option runs before the callback, so a name other than "low"
        // can only be "high". A third level needs a branch here as well as a new member there.
        line.quality = name == "low" ? EQuality::Low : EQuality::High;
    };

    app.add_flag("--phone", line.phone, "Play as on a phone: a portrait window, and the mouse is a finger");
    app.add_flag("--editor", line.editor, "Turn on the designers' keys, frame counter and wire shapes");
    app.add_option("--scene", line.scene, "The scene to start in")->check(CLI::IsMember({"Boot", "Intro"}));
    app.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", line.fullscreen, "Fill the screen");
    app.add_option_function<std::string>("--quality", readQuality, "By default chosen to suit the graphics driver")
        ->check(CLI::IsMember({"low", "high"}));
    app.add_option("--save-dir", line.saveFolder, "Where progress is kept (default: ~/.local/share/stallwood)")
        ->type_name("DIR");
    app.set_version_flag("--version", "Stallwood " STALLWOOD_VERSION);
}

RuntimeOptions OptionsFor(const CommandLine& line)
{
    RuntimeOptions options;
    options.assetFolders = {FindAssetFolder()};
    options.saveFolder =
        line.saveFolder.empty() ? StoredSettings::DefaultFolder() : std::filesystem::path(line.saveFolder);
    options.registerTypes = Game::Scripts::RegisterTypes;
    options.prefetch = Game::Scripts::LaunchData(line.scene);
    options.seed = std::random_device()();
    options.mobile = line.phone;
    options.editor = line.editor;
    options.systemLanguage = QuerySystemLanguage();
    options.display = EDisplay::Window;
    // A size that was asked for wins over --phone: `--phone --size 800x600` opens at 800x600,
    // `--phone` alone at 540x960.
    options.screenSize = line.size.value_or(line.phone ? PhoneWindowSize : DesktopWindowSize);
    options.shrinkToDesktop = !line.size;
    options.fullscreen = line.fullscreen;
    options.quality = line.quality;
    options.audio = EAudioDevice::System;
    return options;
}

}

int main(int argc, char** argv)
{
    CLI::App app("Stallwood: hold off the zombies, mend the car and drive away.", "stallwood");
    CommandLine line;
    DeclareOptions(app, line);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as parse errors too, but with code 0, so they end in
        // success while a mistyped option gives 2.
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadOptionsExitCode;
    }

    try {
        // Built inside the try, so that an exception from gathering the options or from
        // construction is logged like one from the loop.
        Runtime runtime(OptionsFor(line));
        Game::Scripts::Launch(line.scene);
        RunMainLoop(runtime);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
