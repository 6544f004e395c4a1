#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/SimpleBuffUpgrade.h"

#include "Engine/Core/NumberFormat.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

void SimpleBuffUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("key", _key);
    fields.Required("values", _values);
}

void SimpleBuffUpgrade::ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const
{
    unit.SimpleBuffs().SetValue(_key, _values.at(currentLevelStartingWithOne - 1));
}

std::string SimpleBuffUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return FormatGeneral(_values.at(levelStartingWithOne - 1));
}

}
