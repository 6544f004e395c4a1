/*
 * Adds each tick to the total before subscribers hear of it.
 */
#include "Game/Scripts/Gameplay/GameTimer.h"

namespace Game::Scripts::Gameplay {

void GameTimer::Tick(float deltaTime)
{
    _timeSinceStart += deltaTime;
    GameLoopTick.Raise(deltaTime);
    _deltaTime = deltaTime;
}

}
