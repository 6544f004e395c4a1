#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Playtest {

enum class EBot { Skilled, Idle, Monkey };

struct PlayOptions {
    std::uint64_t seed = 1;
    double fps = 60;
    EBot bot = EBot::Skilled;
    std::optional<int> act;      ///< Replaces the configured starting act.
    std::optional<int> untilAct; ///< The run quits when this act starts.
    double minutes = 60;         ///< Of simulated real time.
    bool skipCutscenes = false;
    int newGames = 0; ///< How often the bot may answer New Game or Restart.
    bool phone = false;
    std::optional<Engine::Vec2i> size;
    std::filesystem::path saveFolder;  ///< A fresh one when empty.
    std::filesystem::path shotsFolder; ///< Nothing is drawn when empty.
    bool timeDrawing = false;          ///< Draws and times a frame now and then.
    bool lowQuality = false;           ///< Of the pictures.
    std::filesystem::path soundFile;   ///< Nothing is mixed when empty.
};

}
