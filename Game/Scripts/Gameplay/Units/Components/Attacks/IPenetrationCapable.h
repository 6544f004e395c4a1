#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A projectile that can pass through what it hits.
class IPenetrationCapable {
public:
    virtual ~IPenetrationCapable() = default;

    virtual void SetPenetrationCount(int count) = 0;
};

}
