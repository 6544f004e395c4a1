#pragma once

#include "Tools/Playtest/Play/PlayOptions.h"

#include <filesystem>
#include <iosfwd>

/// The commands of stallwood-playtest. Each returns the exit code, and most end their output with one JSON line.
namespace Playtest {

/// Lets a bot play the game from the boot screen, and reports how it went.
int Play(const PlayOptions& options, std::ostream& output);

struct CheckAssetsOptions {
    std::filesystem::path folder; ///< The game's own when empty.
};

int CheckAssets(const CheckAssetsOptions& options, std::ostream& output);

/// Turns `{type, value}` lines into `{stored}` lines, or `{type, stored}` lines into `{value}` or `{error}` lines.
int ConvertSaves(bool encode, std::istream& input, std::ostream& output);

}
