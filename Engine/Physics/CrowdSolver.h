#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// Moves the units: upright cylinders that slide on the ground and shove one another by mass. Seen from above they are
/// circles, so a contact is a few multiplications, where a general rigid-body library spends a microsecond on each
/// and a packed crowd has two or three of them a unit. Walls are the WallGuard's. Private to this folder.
class CrowdSolver {
public:
    struct Member {
        Vec2 position;              ///< On the ground.
        Vec2 velocity;              ///< Units a second.
        float bottom = 0;           ///< The height of its lowest point.
        float top = 0;              ///< And of its highest.
        float radius = 0;           ///< As seen from above.
        float inverseMass = 0;      ///< 1 / kilograms.
        float damping = 0;          ///< Velocity shrinks by the factor e^-damping a second.
        std::uint32_t group = 0;    ///< The bit of its layer.
        std::uint32_t touching = 0; ///< The layers that it meets; none passes through everything.
    };

    /// The members of the next steps, in a stable order: the same order gives the same run.
    std::vector<Member>& Members() { return _members; }

    /// Damps, resolves the contacts and moves every member by `delta` seconds.
    void Step(float delta);

private:
    struct Pair {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        Vec2 normal;            ///< From the first to the second.
        float slowest = 0;      ///< The fastest that they may close in: by the gap within the step, or not at all.
        float touching = 0;     ///< The distance between centres at which they touch.
        float pushedWithin = 0; ///< And closer than which the position pass parts them.
        float firstInverseMass = 0;
        float secondInverseMass = 0;
        float share = 0;   ///< 1 / (the inverse masses added up).
        float impulse = 0; ///< Accumulated along the normal, never pulling.
    };
    struct Cell {
        std::int64_t key = 0;
        std::uint32_t begin = 0; ///< In _sorted.
        std::uint32_t end = 0;
    };

    void FindPairs(float delta);
    void TryPair(std::uint32_t one, std::uint32_t another, float delta);
    void SortIntoCells(float cellSize);
    const Cell* FindCell(std::int64_t key) const;
    void SolveVelocities();
    void SeparateOverlaps();

    std::vector<Member> _members;
    std::vector<Pair> _pairs;
    std::vector<Pair> _dealt;
    std::vector<float> _reaches; ///< How far each member's outline may get within the step.
    std::vector<Vec2> _velocities;
    std::vector<Vec2> _positions;
    std::vector<std::pair<std::int64_t, std::uint32_t>> _sorted; ///< Cell key and member, by cell and then member.
    std::vector<Cell> _occupied;                                 ///< By key, so neighbours are met in turn.
    std::vector<Cell> _cells;                                    ///< An open-addressed table of _occupied.
    float _cellSize = 1;
};

}
