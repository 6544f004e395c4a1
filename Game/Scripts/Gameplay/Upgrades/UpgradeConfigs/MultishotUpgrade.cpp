/*
 * Adds one multishot to the player's attack for each level taken, up to a configured cap.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MultishotUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void MultishotUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Data("maxLevel", _maxLevel);
}

void MultishotUpgrade::ApplyUpgrade(PlayerUnit& unit, int) const
{
    // A step, not a total, so applying just the highest level would add one instead of all.
    unit.Attack().AddMultishot(1);
}

std::string MultishotUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return std::to_string(levelStartingWithOne);
}

}
