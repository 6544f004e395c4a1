#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Tools/Playtest/Play/PlayOptions.h"

#include <filesystem>
#include <iosfwd>

/// The commands of stallwood-playtest. Each returns the exit code, and most end their output with one JSON line.
namespace Playtest {

/// Lets a bot play the game from the boot screen, and reports how it went.
int Play(const PlayOptions& options, std::ostream& output);

struct BenchmarkScreen {
    std::optional<Engine::EQuality> quality; ///< Nothing is drawn without one.
    Engine::Vec2i size{540, 960};
};

struct HordeOptions {
    int enemies = 0;
    int coins = 500;
    int frames = 1200; ///< Measured, after the warm-up.
    BenchmarkScreen screen;
    std::filesystem::path picture; ///< Where to save the last frame, if anywhere.
};

/// Times the frames of an endless fight.
int Horde(const HordeOptions& options, std::ostream& output);
/// Times the way to the first frame of the boot screen, of a game, and of a restarted game.
int TimeLoading(const BenchmarkScreen& screen, std::ostream& output);

struct CheckAssetsOptions {
    std::filesystem::path folder; ///< The game's own when empty.
};

int CheckAssets(const CheckAssetsOptions& options, std::ostream& output);

struct GalleryOptions {
    std::filesystem::path folder;
    std::optional<Engine::Vec2i> windowSize; ///< If given, only the windows are drawn, at this size.
};

/// Draws contact sheets of the models, clips, effects, icons and windows into a folder.
int DrawGallery(const GalleryOptions& options, std::ostream& output);

/// Turns `{type, value}` lines into `{stored}` lines, or `{type, stored}` lines into `{value}` or `{error}` lines.
int ConvertSaves(bool encode, std::istream& input, std::ostream& output);

}
