/*
 * Sets the player's regeneration speed from a configured list with one entry per level, and shows
 * that same entry in the text.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/RegenerationUpgrade.h"

#include "Engine/Core/NumberFormat.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void RegenerationUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("regenSpeedPerLevel", _regenSpeedPerLevel);
}

void RegenerationUpgrade::ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const
{
    // Level 1 reads entry 0, level 2 entry 1. A level past the end throws instead of reading
    // beyond the list.
    unit.Health().SetRegenerationSpeed(_regenSpeedPerLevel.at(currentLevelStartingWithOne - 1));
}

std::string RegenerationUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return FormatGeneral(_regenSpeedPerLevel.at(levelStartingWithOne - 1));
}

}
