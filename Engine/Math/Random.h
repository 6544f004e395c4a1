#pragma once

#include "Engine/Core/Service.h"
#include "Engine/Math/Math.h"

#include <cstdint>

namespace Engine {

/// A seeded generator that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed);

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int RangeInt(int min, int max);
    /// An index into `count` items.
    std::size_t Index(std::size_t count);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

struct RandomStreams {
    explicit RandomStreams(std::uint64_t seed);

    RandomGenerator gameplay;
    RandomGenerator decoration;
};

/// For whatever can change the course of a run.
inline RandomGenerator& Random()
{
    return Service<RandomStreams>().gameplay;
}
/// For what is only seen or heard, so that drawing a run does not change it.
inline RandomGenerator& DecorRandom()
{
    return Service<RandomStreams>().decoration;
}

}
