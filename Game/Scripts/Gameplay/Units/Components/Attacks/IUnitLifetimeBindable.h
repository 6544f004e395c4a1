#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {
class Unit;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An attack object that ends with a unit.
class IUnitLifetimeBindable {
public:
    virtual ~IUnitLifetimeBindable() = default;

    virtual void BindToUnitLifetime(Unit& unit) = 0;
};

}
