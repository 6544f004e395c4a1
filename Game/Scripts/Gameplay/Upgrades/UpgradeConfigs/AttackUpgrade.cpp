/*
 * Raises the gun's damage by a power of one configured factor, while the card's text shows the
 * gain of a single level.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/AttackUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

#include <cmath>

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void AttackUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("multiplier", _multiplier);
    fields.Check(_multiplier > 0, "multiplier", "a positive number");
}

void AttackUpgrade::ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const
{
    // The factor passed is the total for the level, not the step: 1.2 at level 3 gives 1.2 * 1.2 *
    // 1.2 = 1.728.
    unit.Attack().AddAttackMultiplier(
        "AttackUpgrade", std::pow(_multiplier, static_cast<float>(currentLevelStartingWithOne)));
}

std::string AttackUpgrade::GetValueForDescription(int, int) const
{
    return GainInPercents(_multiplier);
}

}
