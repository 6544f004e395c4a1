#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Makes the reload run faster.
class ReloadSpeedUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    int MaxLevel() const override { return static_cast<int>(_reloadMultipliers.size()) - 1; }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    std::vector<float> _reloadMultipliers; ///< How many times faster. The last entry is never reached.
};

}
