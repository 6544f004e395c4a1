#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A projectile that can turn to another enemy after a hit.
class IRicochetCapable {
public:
    virtual ~IRicochetCapable() = default;

    virtual void SetRicochetCount(int count) = 0;
};

}
