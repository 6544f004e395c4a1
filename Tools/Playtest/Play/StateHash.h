#pragma once

#include "Engine/Math/Math.h"

#include <bit>
#include <cstdint>

namespace Playtest {

/// Folds numbers, bit for bit and in order, into one by which two runs can be compared.
class StateHash {
public:
    void Add(int value) { _value = (std::rotl(_value, 5) ^ static_cast<std::uint32_t>(value)) * Prime; }
    void Add(float value) { Add(std::bit_cast<int>(value)); }
    void Add(Engine::Vec3 value)
    {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }

    std::uint64_t Value() const { return _value; }

private:
    static constexpr std::uint64_t Prime = 0x100000001b3;

    std::uint64_t _value = 0xcbf29ce484222325;
};

}
