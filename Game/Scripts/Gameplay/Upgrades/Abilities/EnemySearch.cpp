/*
 * Picks a target for the abilities by asking the lifetime controller for the closest unit that is
 * not a player.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/EnemySearch.h"

#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

Unit* FindClosestEnemy(const UnitsLifetimeController& units, Vec3 position, float range)
{
    Unit* unit = nullptr;
    float distance = 0;
    const auto isEnemy = [](const Unit& candidate) { return !dynamic_cast<const PlayerUnit*>(&candidate); };
    // The distance counts only if the search succeeded, and a unit at exactly `range` is refused.
    return units.TryGetClosestUnit(position, unit, distance, isEnemy) && distance < range ? unit : nullptr;
}

}
