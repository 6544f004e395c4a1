#pragma once

#include "Game/Scripts/Effects/CircleRenderer.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {

/// The ring of the player's weapon range: shown while enemies are near, and dim while none is being attacked.
class PlayerAttackRangeDisplay final : public CircleRenderer {
public:
    void UpdateState(bool enemiesNearby, bool enemiesToAttack);

private:
    float _colorVelocity = 0;
};

}
