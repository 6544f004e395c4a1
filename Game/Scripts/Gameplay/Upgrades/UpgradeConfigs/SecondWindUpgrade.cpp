/*
 * Grants the player's health a second wind. It describes no fields of its own, and its text has no
 * number to fill in.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/SecondWindUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void SecondWindUpgrade::ApplyUpgrade(PlayerUnit& unit, int) const
{
    unit.Health().GiveSecondWind();
}

std::string SecondWindUpgrade::GetValueForDescription(int, int) const
{
    return {};
}

}
