#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units {

class EnemyUnitConfig;

/// A stream of enemies of one kind. Delays are seconds of game time.
struct WavePartInfo {
    void Describe(Fields& fields);

    const EnemyUnitConfig* Enemy = nullptr;
    int Amount = 0;
    float DelayBetween = 0; ///< After each enemy, the last included.
    float DelayBefore = 0;
};

struct AbilityOfferWaveSpawnInfo {
    void Describe(Fields& fields);

    float DelayBefore = 0;
};

/// A scripted wave, whose parts all run at once.
///
///     type: WaveInfo
///     enemiesInWave:
///       - {enemy: Configs/Enemies/WalkerA, amount: 20, delayBetween: 1.5, delayBefore: 2}
///     enemyWaveIconSeconds: [2]
///     abilityOffers: [{delayBefore: 15}]
class WaveInfo final : public Config {
public:
    void Describe(Fields& fields) override;

    /// Until the last part or offer. The moment that each enemy takes to appear is not counted.
    float CalculateTotalTime() const;
    /// As fractions of the total time; 0 where that is 0.
    std::vector<float> GetEnemyIconPositions() const;
    std::vector<float> GetAbilityOfferIconPositions() const;

    std::vector<WavePartInfo> EnemiesInWave;
    std::vector<float> EnemyWaveIconSeconds;
    std::vector<AbilityOfferWaveSpawnInfo> AbilityOffers;
};

}
