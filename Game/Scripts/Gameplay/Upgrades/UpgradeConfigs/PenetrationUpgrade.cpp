/*
 * Looks up the penetration for a level in a configured list, both to apply it and to show it.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/PenetrationUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void PenetrationUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("penetrationValues", _penetrationValues);
}

void PenetrationUpgrade::ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const
{
    // Level 1 reads entry 0. The entry is the whole value for the level, and a level outside the
    // list throws.
    unit.Attack().SetPenetration(_penetrationValues.at(currentLevelStartingWithOne - 1));
}

std::string PenetrationUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return std::to_string(_penetrationValues.at(levelStartingWithOne - 1));
}

}
