#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Intro {

enum class EGameStartOptions { Regular, Boss };

/// Keeps the choice made on the intro screen for the rest of the process.
struct GameStart {
    EGameStartOptions GameStartOptions = EGameStartOptions::Regular;
};

}
