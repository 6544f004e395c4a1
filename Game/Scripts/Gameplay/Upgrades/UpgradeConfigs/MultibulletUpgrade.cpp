/*
 * Adds one multibullet to the player's attack for each level taken.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MultibulletUpgrade.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void MultibulletUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Data("maxLevel", _maxLevel);
}

void MultibulletUpgrade::ApplyUpgrade(PlayerUnit& unit, int) const
{
    // A step, not a total: level 3 is reached by three calls, so a restore has to replay every
    // level.
    unit.Attack().AddMultibullet(1);
}

std::string MultibulletUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return std::to_string(levelStartingWithOne);
}

}
