/*
 * Turns the command line into a call of one playtest command and its result into the process's
 * exit code. The helpers declare options that write straight into option structs owned by main,
 * which must therefore outlive the parse. Parsing only checks values and stores which command to
 * run. The command itself starts afterwards, so bad options and a failing run end in separate
 * handlers.
 */
#include "Engine/Platform/PlatformOptions.h"
#include "Game/Scripts/Gameplay/Story/FirstStory.h"
#include "Tools/Playtest/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// Hands each size that parses to `take` and rejects other text as a parse error. The option is
// returned so that a caller can adjust it, as the gallery does with its description.
CLI::Option* DeclareSize(CLI::App& command, const std::function<void(Engine::Vec2i)>& take)
{
    // `take` is captured by copy because the callback runs during the parse, long after this
    // function has returned.
    const auto read = [take](const std::string& text) {
        const std::optional<Engine::Vec2i> size = Engine::ParseScreenSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 1280x720");
        take(*size);
    };
    return command.add_option_function<std::string>("--size", read, "The screen's size")->type_name("WxH");
}

void DeclareScreen(CLI::App& command, Playtest::BenchmarkScreen& screen)
{
    // The membership check below runs before this callback, so a name other than "low" can only be
    // "high" here.
    const auto read = [&screen](const std::string& name) {
        screen.quality = name == "low" ? Engine::EQuality::Low : Engine::EQuality::High;
    };
    command.add_option_function<std::string>("--render", read, "Draw every frame at this quality")
        ->check(CLI::IsMember({"low", "high"}));
    DeclareSize(command, [&screen](Engine::Vec2i size) { screen.size = size; });
}

void DeclareHordeOptions(CLI::App& command, Playtest::HordeOptions& options)
{
    command.add_option("--enemies", options.enemies, "How many are kept alive")
        ->required()
        ->check(CLI::NonNegativeNumber);
    command.add_option("--coins", options.coins, "How many are kept lying about")->check(CLI::NonNegativeNumber);
    command.add_option("--frames", options.frames, "How many are measured")->check(CLI::PositiveNumber);
    DeclareScreen(command, options.screen);
    // needs() looks the option up by name at once, so DeclareScreen must have declared --render
    // before this line.
    command.add_option("--picture", options.picture, "Save the last frame as this PNG")->needs("--render");
}

void DeclarePlayOptions(CLI::App& command, Playtest::PlayOptions& options)
{
    using Playtest::EBot;
    // Static because the callback below uses the map during the parse, after this function has
    // returned.
    static const std::map<std::string, EBot> bots{
        {"skilled", EBot::Skilled}, {"idle", EBot::Idle}, {"monkey", EBot::Monkey}};
    const auto readBot = [&options](const std::string& name) { options.bot = bots.at(name); };
    // Both ends are allowed, so with 5 acts the valid numbers are 0 to 4.
    const CLI::Range acts(0, Game::Scripts::FirstStory::ActCount - 1);

    command.add_option("--seed", options.seed, "The same seed and options give the same run");
    command.add_option("--fps", options.fps, "Frames in a simulated second")->check(CLI::Range(1.0, 1000.0));
    // The check accepts just the map's keys, so at() in the callback always finds its bot. A new
    // bot needs only an entry in the map.
    command.add_option_function<std::string>("--bot", readBot, "Who plays")->check(CLI::IsMember(bots));
    command.add_option("--act", options.act, "Replaces the configured starting act")->check(acts);
    command.add_option("--until-act", options.untilAct, "Quit when this act starts")->check(acts);
    command.add_option("--minutes", options.minutes, "The most simulated time")->check(CLI::PositiveNumber);
    command.add_flag("--skip-cutscenes", options.skipCutscenes, "Hold the skip control");
    command.add_option("--new-games", options.newGames, "How often the bot may answer New Game or Restart")
        ->check(CLI::NonNegativeNumber);
    command.add_flag("--phone", options.phone, "Play by touch on a portrait screen");
    DeclareSize(command, [&options](Engine::Vec2i size) { options.size = size; });
    command.add_option("--save-dir", options.saveFolder, "Where progress is kept (default: a fresh folder)");
    command.add_option("--shots", options.shotsFolder, "Save pictures of the run in this folder");
    command.add_flag("--time-drawing", options.timeDrawing, "Draw a frame every two seconds and report the heaviest");
    command.add_flag("--low-quality", options.lowQuality, "Draw the pictures as a weak machine does");
    command.add_option("--record", options.soundFile, "Save the sound of the run in this WAV file");
}

}

int main(int argc, char** argv)
{
    constexpr int BadOptions = 2;

    CLI::App app("Plays, measures and checks Stallwood.", "stallwood-playtest");
    app.require_subcommand(1);
    // Empty until a subcommand's callback fills it. Requiring exactly one subcommand above ensures
    // that it is set once the parse succeeds; calling it empty would throw.
    std::function<int()> command;

    Playtest::PlayOptions play;
    CLI::App* playCommand = app.add_subcommand("play", "Let a bot play the game");
    DeclarePlayOptions(*playCommand, play);
    // The outer lambda runs during the parse and merely stores the inner one. Both capture by
    // reference, which holds because the options and the command share main's scope.
    playCommand->callback([&] { command = [&] { return Playtest::Play(play, std::cout); }; });

    Playtest::HordeOptions horde;
    CLI::App* hordeCommand = app.add_subcommand("horde", "Time the frames of an endless fight");
    DeclareHordeOptions(*hordeCommand, horde);
    hordeCommand->callback([&] { command = [&] { return Playtest::Horde(horde, std::cout); }; });

    Playtest::BenchmarkScreen loadingScreen;
    CLI::App* loadingCommand = app.add_subcommand("loading", "Time the launch and a restart");
    DeclareScreen(*loadingCommand, loadingScreen);
    loadingCommand->callback([&] { command = [&] { return Playtest::TimeLoading(loadingScreen, std::cout); }; });

    Playtest::CheckAssetsOptions check;
    CLI::App* checkCommand = app.add_subcommand("check-assets", "Load every asset and report what is wrong");
    checkCommand->add_option("--assets", check.folder, "The asset folder")->check(CLI::ExistingDirectory);
    checkCommand->callback([&] { command = [&] { return Playtest::CheckAssets(check, std::cout); }; });

    Playtest::GalleryOptions gallery;
    CLI::App* galleryCommand = app.add_subcommand("gallery", "Draw contact sheets of the art and the windows");
    galleryCommand->add_option("folder", gallery.folder, "Where to put them")->required();
    DeclareSize(*galleryCommand, [&](Engine::Vec2i size) {
        gallery.windowSize = size;
    })->description("Draw only the windows, on a screen of this size");
    galleryCommand->callback([&] { command = [&] { return Playtest::DrawGallery(gallery, std::cout); }; });

    std::string direction;
    CLI::App* savesCommand = app.add_subcommand("saves", "Convert stored values, one JSON object a line");
    savesCommand->add_option("direction", direction)->required()->check(CLI::IsMember({"encode", "decode"}));
    // The direction is compared when the command runs. The check admits two words, so anything but
    // "encode" means decode.
    savesCommand->callback(
        [&] { command = [&] { return Playtest::ConvertSaves(direction == "encode", std::cin, std::cout); }; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. exit() prints the fitting text and
        // returns 0 for help, which is kept, while every other code becomes 2.
        return app.exit(error) == 0 ? 0 : BadOptions;
    }
    try {
        // The command's own result is the exit code. An exception derived from std::exception is
        // printed to the error stream and gives 1, so it differs from the 2 of bad options.
        return command();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
