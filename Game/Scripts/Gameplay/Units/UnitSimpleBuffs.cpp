/*
 * Keeps one float per key for a unit: a second write replaces the first instead of adding to it,
 * so 25 then 10 leaves 10.
 */
#include "Game/Scripts/Gameplay/Units/UnitSimpleBuffs.h"

namespace Game::Scripts::Gameplay::Units {

void UnitSimpleBuffs::SetValue(std::string_view key, float value)
{
    _values.insert_or_assign(std::string(key), value);
}

void UnitSimpleBuffs::RemoveValue(std::string_view key)
{
    // An absent key is left alone.
    if (const auto entry = _values.find(key); entry != _values.end())
        _values.erase(entry);
}

float UnitSimpleBuffs::ValueOr(std::string_view key, float whenAbsent) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? whenAbsent : entry->second;
}

}
