#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Game.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace Game::Scripts::Utils {

/// One entry of a map that is authored as a list: `{itemOne: key, itemTwo: value}`.
template <class T1, class T2>
struct SerializedPair {
    void Describe(Fields& fields)
    {
        fields.Required("itemOne", ItemOne);
        fields.Data("itemTwo", ItemTwo);
    }

    T1 ItemOne{};
    T2 ItemTwo{};
};

namespace SerializedPairExtensions {

/// Throws when two pairs share a key.
template <class Key, class Value>
std::map<Key, Value> ToDictionary(const std::vector<SerializedPair<Key, Value>>& pairs)
{
    std::map<Key, Value> dictionary;
    for (const auto& pair : pairs) {
        if (!dictionary.emplace(pair.ItemOne, pair.ItemTwo).second)
            throw std::invalid_argument("Two pairs have the same key");
    }
    return dictionary;
}

}

}
