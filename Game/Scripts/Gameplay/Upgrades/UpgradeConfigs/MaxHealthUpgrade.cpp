/*
 * Scales the player's maximum health by one configured factor, which must be positive.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MaxHealthUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void MaxHealthUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("multiplier", _multiplier);
    fields.Check(_multiplier > 0, "multiplier", "a positive number");
}

void MaxHealthUpgrade::ApplyUpgrade(PlayerUnit& unit, int) const
{
    // The same single-level factor is passed each time, so further levels count through further
    // calls, not through the level number, which is ignored.
    unit.Health().IncreaseMaxHealth(_multiplier);
}

std::string MaxHealthUpgrade::GetValueForDescription(int, int) const
{
    return GainInPercents(_multiplier);
}

}
