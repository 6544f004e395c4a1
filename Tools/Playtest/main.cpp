#include "Tools/Playtest/Commands.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    constexpr int BadOptions = 2;

    CLI::App app("Plays, measures and checks Stallwood.", "stallwood-playtest");
    app.require_subcommand(1);
    std::function<int()> command;

    Playtest::CheckAssetsOptions check;
    CLI::App* checkCommand = app.add_subcommand("check-assets", "Load every asset and report what is wrong");
    checkCommand->add_option("--assets", check.folder, "The asset folder")->check(CLI::ExistingDirectory);
    checkCommand->callback([&] { command = [&] { return Playtest::CheckAssets(check, std::cout); }; });

    std::string direction;
    CLI::App* savesCommand = app.add_subcommand("saves", "Convert stored values, one JSON object a line");
    savesCommand->add_option("direction", direction)->required()->check(CLI::IsMember({"encode", "decode"}));
    savesCommand->callback(
        [&] { command = [&] { return Playtest::ConvertSaves(direction == "encode", std::cin, std::cout); }; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : BadOptions;
    }
    try {
        return command();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
