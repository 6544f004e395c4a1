#pragma once

#include "Engine/Async/Wait.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Gameplay {

/// A wait that ends once more than `seconds` of game time have passed, so never during a pause.
inline auto GameTimeDelay(const IGameTimeProvider& clock, float seconds, CancellationToken token = {})
{
    const float end = clock.TimeSinceStart() + seconds;
    return WaitUntil([&clock, end] { return clock.TimeSinceStart() > end; }, std::move(token));
}

}
