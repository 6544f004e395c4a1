/*
 * Passes a configured duration to the player's godmode, the same at every level.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/GodmodeBuffUpgrade.h"

#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void GodmodeBuffUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("duration", _duration);
}

void GodmodeBuffUpgrade::ApplyUpgrade(PlayerUnit& unit, int) const
{
    unit.ToggleGodmode(_duration);
}

std::string GodmodeBuffUpgrade::GetValueForDescription(int, int) const
{
    // This card has no number to show, so a placeholder would be filled with nothing.
    return {};
}

}
