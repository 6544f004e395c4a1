/*
 * Loads a scripted wave and measures it. CalculateTotalTime finds its length in seconds, and both
 * icon methods divide their own times by that length.
 */
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"

namespace Game::Scripts::Gameplay::Units {

namespace {

float FractionOf(float seconds, float total)
{
    // A wave of no length would divide by zero, so its icons sit at 0.
    return total > 0 ? seconds / total : 0;
}

}

void WavePartInfo::Describe(Fields& fields)
{
    fields.Required("enemy", Enemy);
    fields.Required("amount", Amount);
    fields.Data("delayBetween", DelayBetween);
    fields.Data("delayBefore", DelayBefore);
    fields.Check(Enemy != nullptr, "enemy", "an enemy config");
    fields.Check(Amount >= 0, "amount", "0 or more");
}

void AbilityOfferWaveSpawnInfo::Describe(Fields& fields)
{
    fields.Required("delayBefore", DelayBefore);
}

void WaveInfo::Describe(Fields& fields)
{
    fields.Data("enemiesInWave", EnemiesInWave);
    fields.Data("enemyWaveIconSeconds", EnemyWaveIconSeconds);
    fields.Data("abilityOffers", AbilityOffers);
}

float WaveInfo::CalculateTotalTime() const
{
    float total = 0;
    // Parts overlap, so the longest one counts and not the sum: 20 enemies 1.5 s apart after a
    // delay of 2 s end at 2 + 1.5 * 20 = 32.
    for (const WavePartInfo& part : EnemiesInWave)
        total = std::max(total, part.DelayBefore + part.DelayBetween * static_cast<float>(part.Amount));
    for (const AbilityOfferWaveSpawnInfo& offer : AbilityOffers)
        total = std::max(total, offer.DelayBefore);
    return total;
}

std::vector<float> WaveInfo::GetEnemyIconPositions() const
{
    const float total = CalculateTotalTime();
    std::vector<float> positions;
    // Icon times do not extend the total, so one later than it gives more than 1. At 2 s of 32 the
    // result is 0.0625.
    for (const float seconds : EnemyWaveIconSeconds)
        positions.push_back(FractionOf(seconds, total));
    return positions;
}

std::vector<float> WaveInfo::GetAbilityOfferIconPositions() const
{
    const float total = CalculateTotalTime();
    std::vector<float> positions;
    for (const AbilityOfferWaveSpawnInfo& offer : AbilityOffers)
        positions.push_back(FractionOf(offer.DelayBefore, total));
    return positions;
}

}
