/*
 * Loads the list of weapons from data; it adds no checks on the entries.
 */
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"

namespace Game::Scripts::Gameplay::Upgrades {

void WeaponsConfig::Describe(Fields& fields)
{
    fields.Required("weaponConfigPool", WeaponConfigPool);
}

}
