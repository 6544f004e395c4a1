#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

#include <vector>

namespace Engine {

class ColliderIndex;

/// Keeps units out of static colliders. The rigid-body solver alone cannot: a crowd squeezes its front row through
/// a wall, and a hard push jumps it. A unit counts as an upright cylinder here. Private to this folder.
class WallGuard {
public:
    explicit WallGuard(const ColliderIndex& index);

    /// Where a unit's centre ends when it slides from where it is towards `goal`. One that has been put inside a
    /// wall goes to the nearest free place instead. The walls that it then touches are added to `touched`.
    Vec3 Slide(const Shape& unit, Vec3 goal, LayerMask walls, std::vector<Collider*>& touched);

private:
    void GatherWalls(const Bounds& area, LayerMask walls);
    /// False when the point is wedged in.
    bool PushOut(Vec3& point, float radius) const;
    Vec3 FindFreePlace(Vec3 point, float radius) const;

    const ColliderIndex& _index;
    std::vector<Collider*> _walls;
};

}
