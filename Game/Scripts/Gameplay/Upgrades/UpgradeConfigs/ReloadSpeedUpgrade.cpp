/*
 * Picks a reload speed multiplier by level from a configured list, applies it to the player's
 * attack and shows it as a plain number.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/ReloadSpeedUpgrade.h"

#include "Engine/Core/NumberFormat.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

#include <algorithm>

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void ReloadSpeedUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("reloadMultipliers", _reloadMultipliers);
    // One zero or negative entry is enough to fail the check.
    fields.Check(std::ranges::all_of(_reloadMultipliers, [](float value) { return value > 0; }), "reloadMultipliers",
        "positive numbers");
}

void ReloadSpeedUpgrade::ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const
{
    // Level 1 reads entry 0. With three entries MaxLevel is 2, so the highest index used is 1.
    unit.Attack().ApplyReloadSpeedMultiplier(_reloadMultipliers.at(currentLevelStartingWithOne - 1));
}

std::string ReloadSpeedUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return FormatGeneral(_reloadMultipliers.at(levelStartingWithOne - 1));
}

}
