/*
 * Declares a damage card with one factor for all its levels and a fixed cap of five.
 */
#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Multiplies the gun's damage again at every level.
class AttackUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    int MaxLevel() const override { return 5; }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    // The factor of a single level. Describe demands a positive one, and 1 changes nothing.
    float _multiplier = 1;
};

}
