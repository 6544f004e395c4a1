#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Lets the player survive one deadly hit. It can be taken once.
class SecondWindUpgrade final : public UpgradeConfig {
public:
    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    int MaxLevel() const override { return 1; }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;
};

}
