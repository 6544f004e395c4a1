#pragma once

#include "Game/Scripts/Game.h"

#include <map>
#include <string>
#include <string_view>

namespace Game::Scripts::Gameplay::Units {

/// A unit's named percentages: 25 means +25 %. They are read at the moment they are needed, and never clamped.
class UnitSimpleBuffs {
public:
    using Table = std::map<std::string, float, std::less<>>;

    void SetValue(std::string_view key, float value);
    void RemoveValue(std::string_view key);

    /// 1 + value / 100; 1 for an absent key.
    float GetMultiplierFromPercentageValue(std::string_view key) const { return 1 + Normalize01PercentageValue(key); }
    /// Value / 100; 0 for an absent key.
    float Normalize01PercentageValue(std::string_view key) const { return ValueOr(key, 0) / 100; }
    /// The value as it was written.
    float ValueOr(std::string_view key, float whenAbsent) const;
    const Table& Values() const { return _values; }

private:
    Table _values;
};

}
