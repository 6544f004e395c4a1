/*
 * Loads and validates the level-up settings, and looks up the price of a level. The lookup does no
 * checks of its own and relies on those in Describe.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

#include <algorithm>

namespace Game::Scripts::Gameplay::Upgrades {

void UpgradesConfig::Describe(Fields& fields)
{
    fields.Required("upgradeConfigPool", UpgradeConfigPool);
    fields.Data("lowHealthMandatoryUpgrades", LowHealthMandatoryUpgrades);
    fields.Data("lowHealthThresholdNormalized", LowHealthThresholdNormalized);
    fields.Required("requiredScoreForLevelUps", RequiredScoreForLevelUps);
    fields.Data("usePresetAsFirstUpgrade", UsePresetAsFirstUpgrade);
    fields.Data("firstUpgradePreset", FirstUpgradePreset);

    fields.Check(!UpgradeConfigPool.empty(), "upgradeConfigPool", "at least one upgrade");
    fields.Check(std::ranges::count(UpgradeConfigPool, nullptr) == 0, "upgradeConfigPool", "no empty entry");
    fields.Check(
        std::ranges::count(LowHealthMandatoryUpgrades, nullptr) == 0, "lowHealthMandatoryUpgrades", "no empty entry");
    // An empty list passes, since it holds no null; the same goes for the low-health list.
    fields.Check(std::ranges::count(FirstUpgradePreset, nullptr) == 0, "firstUpgradePreset", "no empty entry");
    // The emptiness test has to come first, because std::ranges::min needs at least one element.
    fields.Check(!RequiredScoreForLevelUps.empty() && std::ranges::min(RequiredScoreForLevelUps) > 0,
        "requiredScoreForLevelUps", "one or more prices above 0");
}

int UpgradesConfig::GetRequiredScore(int currentLevel) const
{
    // With prices 10, 20, 30, level 0 costs 10, and level 2 and level 7 both cost 30. The list
    // must not be empty: size() - 1 would wrap around and the index would fall outside it.
    return RequiredScoreForLevelUps[std::min<std::size_t>(currentLevel, RequiredScoreForLevelUps.size() - 1)];
}

}
