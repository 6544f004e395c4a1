#pragma once

#include "Tools/Playtest/Bots/Surroundings.h"

#include <span>

namespace Playtest {

/// Where a bot would like to go if nothing threatened.
struct Wish {
    Vec3 direction; ///< Unit length, or zero to stand still.
    float pull = 1; ///< How much risk it is worth. 1 is a stroll; at 4 he brushes past an enemy for it.
};

/// Picks a heading as a player does: it imagines the next second along each, with the enemies closing in and the walls
/// in the way, and weighs the danger met against the wish.
class Steering {
public:
    explicit Steering(const Surroundings& seen);

    /// One of `headings`, or zero to stand. `current` is favoured a little, so that he does not dither.
    Vec3 Choose(std::span<const Vec3> headings, const Wish& wish, Vec3 current) const;

private:
    /// An imagined walk so far.
    struct Walk {
        Vec3 position;
        float seconds = 0;
        float cost = 0;
    };

    float CostOf(Vec3 heading, const Wish& wish) const;
    Walk Continue(Walk walk, Vec3 heading, int steps) const;
    /// Where a move from `point` ends when the walls are in the way.
    Vec3 SlideAlongWalls(Vec3 point, Vec3 move) const;
    float DangerAt(Vec3 point, float secondsAhead) const;
    float ConfinementAt(Vec3 point) const;

    const Surroundings& _seen;
    float _pressure; ///< From 0, alone, to 1, in a crowd.
};

}
