#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An attack object whose damage a hit its creator may replace.
class IDamageOverrideReceiver {
public:
    virtual ~IDamageOverrideReceiver() = default;

    virtual void OverrideDamage(float damage) = 0;
};

}
