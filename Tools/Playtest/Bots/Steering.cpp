#include "Tools/Playtest/Bots/Steering.h"

namespace Playtest {

namespace {

constexpr float StepTime = 0.1f;
constexpr int FirstLegSteps = 3;
constexpr int SecondLegSteps = 7;
constexpr std::array SecondLegTurns{0.0f, 70.0f, -70.0f};
constexpr float ForesightTime = 1.4f; ///< Danger counts for less the later it comes, and for nothing by then.

// Gaps within which a thing begins to worry him, in world units.
constexpr float FoeComfort = 1.8f;
constexpr float HazardComfort = 0.9f;
constexpr float WallComfort = 1.8f;
constexpr float EdgeComfort = 6;

// Costs, on the scale of Wish::pull.
constexpr float FoeCost = 1;
constexpr float HazardCost = 2.5f;
constexpr float WallCost = 0.6f;
constexpr float EdgeCost = 2.5f;
constexpr float TurnCost = 0.12f;

constexpr float CrowdSize = 12;
constexpr float MostOfRadiusAMove = 0.5f;

/// 0 at the comfortable gap, 1 at none, and rising on into an overlap so that the way out is downhill.
float Unease(float gap, float comfort)
{
    const float intrusion = std::max(1 - gap / comfort, 0.0f);
    return intrusion < 1 ? intrusion * intrusion : intrusion;
}

}

Steering::Steering(const Surroundings& seen)
    : _seen(seen)
    , _pressure(Clamp01(seen.foes.size() / CrowdSize))
{
}

Vec3 Steering::Choose(std::span<const Vec3> headings, const Wish& wish, Vec3 current) const
{
    const auto totalCost = [&](Vec3 heading) { return CostOf(heading, wish) - TurnCost * glm::dot(heading, current); };
    Vec3 best;
    float lowest = totalCost(best);
    for (const Vec3& heading : headings) {
        if (const float cost = totalCost(heading); cost < lowest) {
            lowest = cost;
            best = heading;
        }
    }
    return best;
}

float Steering::CostOf(Vec3 heading, const Wish& wish) const
{
    const Walk firstLeg = Continue({_seen.position}, heading, FirstLegSteps);
    float lowest = Infinity;
    for (const float turn : SecondLegTurns) {
        const Walk walk = Continue(firstLeg, Yaw(turn) * heading, SecondLegSteps);
        lowest = std::min(lowest, walk.cost + _pressure * ConfinementAt(walk.position));
    }

    if (wish.direction == Vec3(0))
        return heading == Vec3(0) ? lowest - wish.pull : lowest;
    const Vec3 pace = (firstLeg.position - _seen.position) / (_seen.speed * firstLeg.seconds);
    return lowest - wish.pull * glm::dot(pace, wish.direction);
}

Steering::Walk Steering::Continue(Walk walk, Vec3 heading, int steps) const
{
    for (int step = 0; step < steps; ++step) {
        walk.position = SlideAlongWalls(walk.position, heading * (_seen.speed * StepTime));
        walk.seconds += StepTime;
        walk.cost += DangerAt(walk.position, walk.seconds) * (1 - walk.seconds / ForesightTime);
    }
    return walk;
}

Vec3 Steering::SlideAlongWalls(Vec3 point, Vec3 move) const
{
    // In moves shorter than his radius, as the body goes: a long one could leave a wall by the wrong side.
    const int moves = std::max(static_cast<int>(std::ceil(Length(move) / (MostOfRadiusAMove * _seen.radius))), 1);
    for (int i = 0; i < moves; ++i) {
        point += move / static_cast<float>(moves);
        for (const Shape& wall : _seen.walls) {
            if (const Shape::Clearance clearance = wall.ClearanceOf(point); clearance.distance < _seen.radius)
                point += clearance.normal * (_seen.radius - clearance.distance);
        }
    }
    return point;
}

float Steering::DangerAt(Vec3 point, float secondsAhead) const
{
    float danger = 0;
    for (const Foe& foe : _seen.foes) {
        const float distance = std::max(Distance(point, foe.position) - foe.speed * secondsAhead, 0.0f);
        danger += FoeCost * Unease(distance - foe.reach, FoeComfort);
    }
    for (const Hazard& hazard : _seen.hazards)
        danger += HazardCost * Unease(hazard.DistanceTo(point, secondsAhead) - _seen.radius, HazardComfort);
    return danger;
}

float Steering::ConfinementAt(Vec3 point) const
{
    // A corner is near two edges, and so costs twice.
    const Vec3 room = _seen.area.extents - glm::abs(point - _seen.area.center);
    float cost = EdgeCost * (Unease(room.x, EdgeComfort) + Unease(room.z, EdgeComfort));
    for (const Shape& wall : _seen.walls)
        cost += WallCost * Unease(wall.ClearanceOf(point).distance - _seen.radius, WallComfort);
    return cost;
}

}
