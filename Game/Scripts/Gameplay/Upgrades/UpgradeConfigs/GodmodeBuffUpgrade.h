#pragma once

#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfig.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

/// Makes the player invincible for a while. It can be taken again and again.
class GodmodeBuffUpgrade final : public UpgradeConfig {
public:
    void Describe(Fields& fields) override;

    void ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const override;
    int MaxLevel() const override { return RepeatableMaxLevel; }

private:
    std::string GetValueForDescription(int id, int levelStartingWithOne) const override;

    float _duration = 0; ///< Seconds.
};

}
