/*
 * Draws every kind of random value from one 64-bit state that advances by a constant and is then
 * scrambled. The number and order of draws are part of the result: one more draw shifts all that
 * follow from the same generator.
 */
#include "Engine/Math/Random.h"

namespace Engine {

RandomGenerator::RandomGenerator(std::uint64_t seed)
    : _state(seed)
{
}

// SplitMix64.
std::uint64_t RandomGenerator::Next()
{
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value()
{
    constexpr float Largest24Bit = (1 << 24) - 1;
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    return static_cast<float>(Next() >> 40) / Largest24Bit;
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int RandomGenerator::RangeInt(int min, int max)
{
    if (max <= min)
        return min;
    // The width is taken in 64 bits because it can exceed an int: from -2 to 2147483647 it is
    // 2147483649.
    return static_cast<int>(min + static_cast<std::int64_t>(Index(static_cast<std::int64_t>(max) - min)));
}

std::size_t RandomGenerator::Index(std::size_t count)
{
    return count == 0 ? 0 : Next() % count;
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    for (;;) {
        // Braces evaluate their elements from left to right, so x is drawn before y on every
        // compiler.
        const Vec2 point{Range(-1, 1), Range(-1, 1)};
        if (SquaredLength(point) <= 1)
            return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    for (;;) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (SquaredLength(point) <= 1)
            return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere()
{
    for (;;) {
        if (const Vec3 point = Normalized(InsideUnitSphere()); point != Vec3())
            return point;
    }
}

RandomStreams::RandomStreams(std::uint64_t seed)
    : gameplay(seed)
    , decoration(~seed)
{
}

}
