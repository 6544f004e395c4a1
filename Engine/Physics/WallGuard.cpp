/*
 * Moves a unit, taken as a circle on the ground, past static walls. Slide collects the walls
 * nearby, frees the starting point, then goes in short strides that PushOut corrects one by one,
 * which is what makes the unit slide. A unit that starts too deep is handed to FindFreePlace.
 * PushOut and FindFreePlace see only _walls, so GatherWalls must first have covered the area they
 * work in.
 */
#include "Engine/Physics/WallGuard.h"

#include "Engine/Physics/ColliderIndex.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float AllowedDepth = 0.002f;
constexpr float TouchDistance = 0.03f;
/// What overlaps a unit's height by less than this is the floor or overhead.
constexpr float StepHeight = 0.05f;
constexpr float LeastRadius = 0.05f;
constexpr int PushRounds = 8;
constexpr float MostStrides = 256;

constexpr float SearchReach = 12;
constexpr float SearchStep = 0.5f;
constexpr int SearchDirections = 16;

}

WallGuard::WallGuard(const ColliderIndex& index)
    : _index(index)
{
}

Vec3 WallGuard::Slide(const Shape& unit, Vec3 goal, LayerMask walls, std::vector<Collider*>& touched)
{
    // The lower limit keeps the divisions by the radius below from meeting a zero.
    const float radius = std::max(LeastRadius, unit.radius + std::max(unit.extents.x, unit.extents.z));
    const float halfHeight = std::max(0.0f, unit.radius + unit.extents.y - StepHeight);
    const Vec3 move = goal - unit.center;
    const float distance = Length(move);

    // A wall can turn the move in any direction.
    const float reach = distance + 2 * radius;
    GatherWalls({unit.center, {reach, halfHeight, reach}}, walls);
    if (_walls.empty())
        return goal;

    Vec3 position = unit.center;
    // Being pushed by more than half the radius, 0.25 for a radius of 0.5, counts as having been
    // put inside a wall.
    if (!PushOut(position, radius) || Distance(position, unit.center) > radius / 2) {
        GatherWalls({unit.center, {SearchReach + radius, halfHeight, SearchReach + radius}}, walls);
        return FindFreePlace(unit.center, radius);
    }

    // A stride of half the radius leaves the centre outside every wall, so it is always pushed back to its own side.
    const float strides = std::min(MostStrides, std::ceil(distance / (radius / 2)));
    for (float stride = 0; stride < strides; ++stride) {
        // With a radius of 0.5 a move of 1 takes 4 strides of 0.25. A move of 100 still gets
        // strides of 0.25, and ends after 256 of them, at 64.
        Vec3 next = position + move * std::min(1 / strides, radius / 2 / distance);
        // A failed push has already changed `next`, so the last good position is kept.
        if (!PushOut(next, radius))
            break;
        position = next;
    }

    for (Collider* wall : _walls) {
        if (wall->_shape.ClearanceOf(position).distance < radius + TouchDistance
            && std::ranges::find(touched, wall) == touched.end())
            touched.push_back(wall);
    }
    return position;
}

void WallGuard::GatherWalls(const Bounds& area, LayerMask walls)
{
    _walls.clear();
    _index.ForEachNear(area, walls, [&](Collider& collider) {
        if (!collider.IsStatic())
            return;
        const Bounds box = collider._shape.Enclosure();
        // Clearance ignores height, so what lies wholly above or below has to be dropped here.
        if (std::abs(box.center.y - area.center.y) <= box.extents.y + area.extents.y)
            _walls.push_back(&collider);
    });
}

// Leaving one wall can lead into another, so all are checked again until a round pushes nothing.
// In a gap narrower than the unit that never happens, and the rounds run out.
bool WallGuard::PushOut(Vec3& point, float radius) const
{
    for (int round = 0; round < PushRounds; ++round) {
        bool pushed = false;
        for (const Collider* wall : _walls) {
            const Shape::Clearance clearance = wall->_shape.ClearanceOf(point);
            if (clearance.distance < radius - AllowedDepth) {
                point += clearance.normal * (radius - clearance.distance);
                pushed = true;
            }
        }
        if (!pushed)
            return true;
    }
    return false;
}

Vec3 WallGuard::FindFreePlace(Vec3 point, float radius) const
{
    // The way there may leave the walls that the point is in, but cross no other.
    const auto isReachable = [&](Vec3 place) {
        return std::ranges::none_of(_walls, [&](const Collider* wall) {
            const Vec3 start{point.x, wall->_shape.center.y, point.z};
            // Sweep gives 0 for a wall that the point is already in and none for one it misses;
            // neither is greater than 0, so only a wall entered from outside blocks the way.
            return Shape::Sphere(start, 0).Sweep(Normalized(place - point), Distance(point, place), wall->_shape) > 0;
        });
    };

    if (Vec3 place = point; PushOut(place, radius) && isReachable(place))
        return place;
    // Rings grow outwards in 16 directions, 22.5 degrees apart, so the first hit is on the nearest
    // ring that has one.
    for (float distance = SearchStep; distance <= SearchReach; distance += SearchStep) {
        for (int i = 0; i < SearchDirections; ++i) {
            Vec3 place = point + Yaw(360.0f * i / SearchDirections) * Axis::Forward * distance;
            if (PushOut(place, radius) && isReachable(place))
                return place;
        }
    }
    return point;
}

}
