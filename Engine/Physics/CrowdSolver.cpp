#include "Engine/Physics/CrowdSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Engine {

namespace {

/// As many as the rigid-body library was given for the same work.
constexpr int VelocityIterations = 10;
constexpr int PositionIterations = 8;
/// Each round of the position pass takes out this share of an overlap, so that a heap spreads instead of jumping.
constexpr float SeparationShare = 0.8f;
/// Overlaps smaller than this are left to the velocity pass, so that a resting crowd does not tremble.
constexpr float AllowedOverlap = 0.005f;
/// Pairs this much apart are watched as well, since they may meet within the step.
constexpr float ContactMargin = 0.05f;
/// How many runs the pairs are dealt into.
constexpr std::size_t Interleave = 8;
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

    // The passes run over small arrays of their own, which stay in the processor's nearest cache.
    _velocities.resize(_members.size());
    _positions.resize(_members.size());
    for (std::size_t i = 0; i < _members.size(); ++i)
        _velocities[i] = _members[i].velocity;
    SolveVelocities();
    for (std::size_t i = 0; i < _members.size(); ++i)
        _positions[i] = _members[i].position + _velocities[i] * delta;
    SeparateOverlaps();
    for (std::size_t i = 0; i < _members.size(); ++i) {
        _members[i].velocity = _velocities[i];
        _members[i].position = _positions[i];
    }
}

void CrowdSolver::FindPairs(float delta)
{
    _pairs.clear();
    _reaches.resize(_members.size());
    float farthest = 0;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        const Member& member = _members[i];
        _reaches[i] = member.radius + Length(member.velocity) * delta;
        if (Collides(member))
            farthest = std::max(farthest, _reaches[i]);
    }
    // Two members that can meet within the step are never more than one cell apart.
    SortIntoCells(std::max(LeastCellSize, 2 * farthest + ContactMargin));

    // Each cell meets itself and the four neighbours ahead of it, so that every pair is met once.
    for (const Cell& cell : _occupied) {
        const auto x = static_cast<std::int32_t>(static_cast<std::uint64_t>(cell.key) >> 32);
        const auto z = static_cast<std::int32_t>(static_cast<std::uint32_t>(cell.key));
        for (std::uint32_t i = cell.begin; i < cell.end; ++i) {
            for (std::uint32_t j = i + 1; j < cell.end; ++j)
                TryPair(_sorted[i].second, _sorted[j].second, delta);
        }
        for (const auto [dx, dz] : {std::pair(1, -1), std::pair(1, 0), std::pair(1, 1), std::pair(0, 1)}) {
            const Cell* other = FindCell(KeyOf(x + dx, z + dz));
            if (!other)
                continue;
            for (std::uint32_t i = cell.begin; i < cell.end; ++i) {
                for (std::uint32_t j = other->begin; j < other->end; ++j)
                    TryPair(_sorted[i].second, _sorted[j].second, delta);
            }
        }
    }

    // Pairs met in turn mostly share a member, so each would wait for the one before it. Dealt out into interleaved
    // runs, neighbouring pairs seldom share one, and the processor works on several at once.
    _dealt.resize(_pairs.size());
    std::size_t next = 0;
    for (std::size_t start = 0; start < Interleave; ++start) {
        for (std::size_t i = start; i < _pairs.size(); i += Interleave)
            _dealt[next++] = _pairs[i];
    }
    _pairs.swap(_dealt);
}

void CrowdSolver::TryPair(std::uint32_t one, std::uint32_t another, float delta)
{
    const std::uint32_t first = std::min(one, another);
    const std::uint32_t second = std::max(one, another);
    const Member& a = _members[first];
    const Member& b = _members[second];
    if ((a.group & b.touching) == 0 || (b.group & a.touching) == 0 || a.bottom >= b.top || b.bottom >= a.top)
        return;
    const Vec2 offset = b.position - a.position;
    const float reach = _reaches[first] + _reaches[second] + ContactMargin;
    const float squared = SquaredLength(offset);
    if (squared >= reach * reach)
        return;
    const float distance = std::sqrt(squared);
    const float touching = a.radius + b.radius;
    const float share = 1 / (a.inverseMass + b.inverseMass);
    // Members in one place part along x, the earlier one to the left.
    _pairs.push_back({.first = first,
        .second = second,
        .normal = distance > 0 ? offset / distance : Vec2(1, 0),
        .slowest = -std::max(distance - touching, 0.0f) / delta,
        .touching = touching,
        .pushedWithin = std::max(0.0f, touching - AllowedOverlap),
        .firstInverseMass = a.inverseMass,
        .secondInverseMass = b.inverseMass,
        .share = share});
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

    _occupied.clear();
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
        _occupied.push_back(_cells[slot]);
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

void CrowdSolver::SolveVelocities()
{
    for (int iteration = 0; iteration < VelocityIterations; ++iteration) {
        for (Pair& pair : _pairs) {
            Vec2& a = _velocities[pair.first];
            Vec2& b = _velocities[pair.second];
            // A pair that is apart may close the gap within the step, and no more; one that overlaps may not close in.
            const float closing = glm::dot(b - a, pair.normal);
            const float total = std::max(0.0f, pair.impulse + (pair.slowest - closing) * pair.share);
            const Vec2 push = pair.normal * (total - pair.impulse);
            pair.impulse = total;
            a -= push * pair.firstInverseMass;
            b += push * pair.secondInverseMass;
        }
    }
}

void CrowdSolver::SeparateOverlaps()
{
    for (int iteration = 0; iteration < PositionIterations; ++iteration) {
        bool isPushed = false;
        for (const Pair& pair : _pairs) {
            Vec2& a = _positions[pair.first];
            Vec2& b = _positions[pair.second];
            const Vec2 offset = b - a;
            const float squared = SquaredLength(offset);
            if (squared >= pair.pushedWithin * pair.pushedWithin)
                continue;
            const float distance = std::sqrt(squared);
            const float overlap = pair.touching - distance;
            const Vec2 normal = distance > 0 ? offset / distance : pair.normal;
            const Vec2 push = normal * ((overlap - AllowedOverlap) * SeparationShare);
            // Each moves by its inverse mass over both.
            a -= push * (pair.firstInverseMass * pair.share);
            b += push * (pair.secondInverseMass * pair.share);
            isPushed = true;
        }
        if (!isPushed)
            return;
    }
}

}
