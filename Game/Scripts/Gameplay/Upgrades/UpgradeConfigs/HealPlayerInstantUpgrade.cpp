/*
 * Heals by a configured percentage of the maximum health, and ties the offer to the player's
 * current health.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/HealPlayerInstantUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void HealPlayerInstantUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("healPortionInPercents", _healPortionInPercents);
}

void HealPlayerInstantUpgrade::ApplyUpgrade(PlayerUnit& unit, int) const
{
    // The share is of the maximum, not of what is missing: 30 percent of 200 restores 60.
    unit.Health().RestoreHealth(unit.Health().MaxHealth() * static_cast<float>(_healPortionInPercents) / 100);
}

bool HealPlayerInstantUpgrade::CanBeUpgraded(const PlayerUnit& unit, int) const
{
    constexpr float HurtBelow = 0.7f;
    // This replaces the base test, so the owned level plays no part. Of 100 health, 69 qualifies
    // and 70 does not.
    return unit.Health().CurrentHealth() < HurtBelow * unit.Health().MaxHealth();
}

std::string HealPlayerInstantUpgrade::GetValueForDescription(int, int) const
{
    return std::to_string(_healPortionInPercents);
}

}
