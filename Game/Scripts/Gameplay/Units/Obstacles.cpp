/*
 * Answers whether the way between two points is free, using the navigation mesh for walking and a
 * physics ray for walls.
 */
#include "Game/Scripts/Gameplay/Units/Obstacles.h"

#include "Engine/Core/Service.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Game::Scripts::Gameplay::Units {

bool Obstacles::IsWayBlocked(Vec3 from, Vec3 to)
{
    return Service<Navigation>().IsBlocked(from, to);
}

Vec3 Obstacles::NearestWalkable(Vec3 point)
{
    const Vec3 nearest = Service<Navigation>().NearestPoint(point).value_or(point);
    // Only x and z come from the mesh; the caller's height is kept.
    return {nearest.x, point.y, nearest.z};
}

bool Obstacles::IsWallBetween(Vec3 from, Vec3 to) const
{
    // Raising the start alone shifts the whole ray, since its direction stays to - from.
    return Service<PhysicsWorld>().Raycast(from + Axis::Up, to - from, Distance(from, to), _walls).has_value();
}

}
