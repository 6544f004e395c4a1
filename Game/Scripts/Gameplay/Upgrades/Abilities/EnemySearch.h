#pragma once

#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {
class Unit;
class UnitsLifetimeController;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// The nearest unit other than the player, if it is nearer than `range`.
Unit* FindClosestEnemy(const UnitsLifetimeController& units, Vec3 position, float range);

}
