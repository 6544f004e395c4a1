#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Sets one of the player's named buffs.
class SimpleBuffUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    int MaxLevel() const override { return static_cast<int>(_values.size()); }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    std::string _key;
    std::vector<float> _values; ///< The total at each level, not the step to it.
};

}
