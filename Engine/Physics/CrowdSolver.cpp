#include "Engine/Physics/CrowdSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {

namespace {

/// As many as the rigid-body library was given for the same work.
constexpr int VelocityIterations = 10;
constexpr int PositionIterations = 4;
/// Each round of the position pass takes out this share of an overlap, so that a heap spreads instead of jumping.
constexpr float SeparationShare = 0.5f;
/// Overlaps smaller than this are left to the velocity pass, so that a resting crowd does not tremble.
constexpr float AllowedOverlap = 0.005f;
/// Pairs this much apart are watched as well, since they may meet within the step.
constexpr float ContactMargin = 0.05f;
/// Keeps the cells from being so small that a crowd fills a table of millions.
constexpr float LeastCellSize = 0.25f;
/// A cell coordinate is kept within this, so that a member thrown far away cannot overflow one.
constexpr float FarthestCell = 1 << 30;

std::int64_t KeyOf(std::int32_t x, std::int32_t z)
{
    return static_cast<std::int64_t>(
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z));
}

std::int32_t CellOf(float coordinate, float cellSize)
{
    return static_cast<std::int32_t>(std::clamp(std::floor(coordinate / cellSize), -FarthestCell, FarthestCell));
}

std::size_t Hash(std::int64_t key)
{
    auto bits = static_cast<std::uint64_t>(key);
    bits ^= bits >> 31;
    bits *= 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(bits ^ (bits >> 29));
}

bool Collides(const CrowdSolver::Member& member)
{
    return member.touching != 0 && std::isfinite(member.position.x) && std::isfinite(member.position.y);
}

}

void CrowdSolver::Step(float delta)
{
    for (Member& member : _members) {
        if (member.damping > 0)
            member.velocity *= std::exp(-member.damping * delta);
    }
    FindPairs(delta);
    SolveVelocities(delta);
    for (Member& member : _members)
        member.position += member.velocity * delta;
    SeparateOverlaps();
}

void CrowdSolver::FindPairs(float delta)
{
    _pairs.clear();
    float widest = 0;
    float fastest = 0;
    for (const Member& member : _members) {
        if (Collides(member)) {
            widest = std::max(widest, member.radius);
            fastest = std::max(fastest, Length(member.velocity));
        }
    }
    // Two members that can meet within the step are never more than one cell apart.
    SortIntoCells(std::max(LeastCellSize, 2 * widest + 2 * fastest * delta + ContactMargin));

    for (std::uint32_t first = 0; first < _members.size(); ++first) {
        const Member& a = _members[first];
        if (!Collides(a))
            continue;
        const std::int32_t x = CellOf(a.position.x, _cellSize);
        const std::int32_t z = CellOf(a.position.y, _cellSize);
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            for (std::int32_t dz = -1; dz <= 1; ++dz) {
                const Cell* cell = FindCell(KeyOf(x + dx, z + dz));
                if (!cell)
                    continue;
                for (std::uint32_t i = cell->begin; i < cell->end; ++i) {
                    const std::uint32_t second = _sorted[i].second;
                    if (second <= first)
                        continue;
                    const Member& b = _members[second];
                    if ((a.group & b.touching) == 0 || (b.group & a.touching) == 0 || a.bottom >= b.top
                        || b.bottom >= a.top)
                        continue;
                    const Vec2 offset = b.position - a.position;
                    const float reach =
                        a.radius + b.radius + (Length(a.velocity) + Length(b.velocity)) * delta + ContactMargin;
                    const float squared = SquaredLength(offset);
                    if (squared >= reach * reach)
                        continue;
                    const float distance = std::sqrt(squared);
                    // Members in one place part along x, the earlier one to the left.
                    const Vec2 normal = distance > 0 ? offset / distance : Vec2(1, 0);
                    _pairs.push_back({first, second, normal, distance - a.radius - b.radius,
                        1 / (a.inverseMass + b.inverseMass), 0});
                }
            }
        }
    }
}

void CrowdSolver::SortIntoCells(float cellSize)
{
    _cellSize = cellSize;
    _sorted.clear();
    for (std::uint32_t index = 0; index < _members.size(); ++index) {
        const Member& member = _members[index];
        if (Collides(member))
            _sorted.emplace_back(
                KeyOf(CellOf(member.position.x, cellSize), CellOf(member.position.y, cellSize)), index);
    }
    std::ranges::sort(_sorted);

    _cells.assign(std::bit_ceil(std::max<std::size_t>(16, _sorted.size() * 2)), Cell{});
    for (std::uint32_t begin = 0; begin < _sorted.size();) {
        const std::int64_t key = _sorted[begin].first;
        std::uint32_t end = begin + 1;
        while (end < _sorted.size() && _sorted[end].first == key)
            ++end;
        std::size_t slot = Hash(key) & (_cells.size() - 1);
        while (_cells[slot].end != 0)
            slot = (slot + 1) & (_cells.size() - 1);
        _cells[slot] = {key, begin, end};
        begin = end;
    }
}

const CrowdSolver::Cell* CrowdSolver::FindCell(std::int64_t key) const
{
    for (std::size_t slot = Hash(key) & (_cells.size() - 1);; slot = (slot + 1) & (_cells.size() - 1)) {
        const Cell& cell = _cells[slot];
        if (cell.end == 0)
            return nullptr;
        if (cell.key == key)
            return &cell;
    }
}

void CrowdSolver::SolveVelocities(float delta)
{
    for (int iteration = 0; iteration < VelocityIterations; ++iteration) {
        for (Pair& pair : _pairs) {
            Member& a = _members[pair.first];
            Member& b = _members[pair.second];
            // A pair that is apart may close the gap within the step, and no more; one that overlaps may not close in.
            const float slowest = -std::max(pair.gap, 0.0f) / delta;
            const float closing = glm::dot(b.velocity - a.velocity, pair.normal);
            const float total = std::max(0.0f, pair.impulse + (slowest - closing) * pair.share);
            const Vec2 push = pair.normal * (total - pair.impulse);
            pair.impulse = total;
            a.velocity -= push * a.inverseMass;
            b.velocity += push * b.inverseMass;
        }
    }
}

void CrowdSolver::SeparateOverlaps()
{
    for (int iteration = 0; iteration < PositionIterations; ++iteration) {
        for (const Pair& pair : _pairs) {
            Member& a = _members[pair.first];
            Member& b = _members[pair.second];
            const Vec2 offset = b.position - a.position;
            const float distance = Length(offset);
            const float overlap = a.radius + b.radius - distance;
            if (overlap <= AllowedOverlap)
                continue;
            const Vec2 normal = distance > 0 ? offset / distance : pair.normal;
            const Vec2 push = normal * ((overlap - AllowedOverlap) * SeparationShare * pair.share);
            a.position -= push * a.inverseMass;
            b.position += push * b.inverseMass;
        }
    }
}

}
