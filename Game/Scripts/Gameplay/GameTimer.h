#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Gameplay {

/// The game clock of one run. Only the game loop ticks it.
class GameTimer final : public IGameTimeProvider {
public:
    float TimeSinceStart() const override { return _timeSinceStart; }
    float DeltaTime() const override { return _deltaTime; }

    void Tick(float deltaTime);

private:
    float _timeSinceStart = 0;
    float _deltaTime = 0;
};

}
