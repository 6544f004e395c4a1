/*
 * Declares a card whose list of values sets both its strength and its number of levels.
 */
#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Lets projectiles pass through enemies.
class PenetrationUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    // Three values give three levels. An empty list gives 0, and then CanBeUpgraded refuses the
    // card from the start.
    int MaxLevel() const override { return static_cast<int>(_penetrationValues.size()); }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    std::vector<int> _penetrationValues; ///< One for each level.
};

}
