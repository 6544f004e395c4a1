#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Restores a share of the player's health, and is offered only while he is hurt.
class HealPlayerInstantUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    bool CanBeUpgraded(const PlayerUnit& unit, int currentLevelOrZeroIfNotPurchasedYet) const override;
    int MaxLevel() const override { return RepeatableMaxLevel; }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    int _healPortionInPercents = 0;
};

}
