/*
 * Writes one named buff on the player, with the value for the level taken from a configured list.
 * Key and list are checked as the data is described, before a card is applied.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/SimpleBuffUpgrade.h"

#include "Engine/Core/NumberFormat.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

#include <fmt/format.h>

namespace Game::Scripts::Gameplay::Upgrades::UpgradeConfigs {

namespace {

/// The buffs that the player's components read. A card for any other would do nothing.
constexpr std::array<std::string_view, 12> BuffKeys{"Attack", "AttackSpeed", "CarrySpeed", "CombatStance", "CritChance",
    "Evasion", "Knockback", "MagazineExtension", "MoneyRadius", "MovementSpeed", "ReloadSpeed", "Ricochet"};

}

void SimpleBuffUpgrade::Describe(Fields& fields)
{
    UpgradeConfig::Describe(fields);
    fields.Required("key", _key);
    fields.Required("values", _values);
    // The match is exact, including case, and the message lists the accepted keys.
    fields.Check(std::ranges::count(BuffKeys, _key) > 0, "key", fmt::format("one of {}", fmt::join(BuffKeys, ", ")));
    // Without a value MaxLevel would be 0, and the card could never be offered.
    fields.Check(!_values.empty(), "values", "at least one level");
}

void SimpleBuffUpgrade::ApplyUpgrade(PlayerUnit& unit, int currentLevelStartingWithOne) const
{
    // With values 10 and 25, level 2 sets 25, not 35.
    unit.SimpleBuffs().SetValue(_key, _values.at(currentLevelStartingWithOne - 1));
}

std::string SimpleBuffUpgrade::GetValueForDescription(int, int levelStartingWithOne) const
{
    return FormatGeneral(_values.at(levelStartingWithOne - 1));
}

}
