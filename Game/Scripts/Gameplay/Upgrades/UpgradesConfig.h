#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

#include <vector>

namespace Game::Scripts::Gameplay::Upgrades {

class UpgradeConfig;

/// What a level-up costs and what it may offer.
class UpgradesConfig final : public Config {
public:
    void Describe(Fields& fields) override;

    /// The last price repeats for every later level.
    int GetRequiredScore(int currentLevel) const;

    /// Also the table in which saved names are looked up.
    std::vector<const UpgradeConfig*> UpgradeConfigPool;
    /// One of these is always offered at or below the threshold.
    std::vector<const UpgradeConfig*> LowHealthMandatoryUpgrades;
    float LowHealthThresholdNormalized = 0;
    std::vector<int> RequiredScoreForLevelUps;
    bool UsePresetAsFirstUpgrade = false;
    /// The very first offer after installation.
    std::vector<const UpgradeConfig*> FirstUpgradePreset;
};

}
