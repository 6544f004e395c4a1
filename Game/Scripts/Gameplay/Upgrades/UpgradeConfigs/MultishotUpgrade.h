/*
 * Declares a card whose highest level comes from its data, unlike cards with a fixed cap.
 */
#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// One more volley in every attack.
class MultishotUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    // The base CanBeUpgraded compares the owned level with this, so it ends the offers.
    int MaxLevel() const override { return _maxLevel; }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    int _maxLevel = 5;
};

}
