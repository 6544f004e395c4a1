#pragma once

#include "Engine/Core/Event.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay {

/// Game time, in seconds. It advances only when the game loop steps the world, so it stands still in every pause.
class IGameTimeProvider {
public:
    virtual ~IGameTimeProvider() = default;

    virtual float TimeSinceStart() const = 0;
    /// Of the last completed tick: a handler of GameLoopTick still sees the previous one.
    virtual float DeltaTime() const = 0;

    /// Raised with the delta of each pass of the game loop.
    Event<float> GameLoopTick;
};

}
