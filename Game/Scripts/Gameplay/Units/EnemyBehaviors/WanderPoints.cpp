/*
 * Draws two points round an enemy and picks one that lies in its home part of the map and has a
 * clear way to it.
 */
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/WanderPoints.h"

#include "Game/Scripts/Gameplay/Maps/Map.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

namespace {
constexpr float StrollRadius = 6;
}

WanderPoints::WanderPoints(Vec3 center, float radius)
{
    // Flattening shortens a direction that points up or down, so points fall within the radius and
    // not just on its edge.
    for (Vec3& point : _points)
        point = center + Flatten(Random().OnUnitSphere()) * radius;
}

std::optional<Vec3> WanderPoints::PickNearSpawn(const EnemyBehaviorContext& context)
{
    const auto homeIndex = static_cast<std::size_t>(context.Map->GetPartThatContainPoint(context.SpawnPosition));
    const Bounds& home = context.Map->Parts[homeIndex]->Bounds;
    const Vec3 position = context.Position();
    const WanderPoints points(position, StrollRadius);
    // With the points 2 and 6 from the spawn, the first is tried in 6 of 8 cases, which draws a
    // strayed enemy home.
    const std::optional<std::size_t> picked = points.Pick(context.SpawnPosition,
        [&](Vec3 point) { return home.Contains(point) && context.Obstacles.IsClear(position, point); });
    return picked ? std::optional(points[*picked]) : std::nullopt;
}

}
