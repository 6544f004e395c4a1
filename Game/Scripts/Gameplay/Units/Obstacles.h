#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {

/// The questions that enemies ask about what lies between two points on the ground.
class Obstacles {
public:
    /// Whether something that cannot be walked through, such as a wall, a prop or the car, is on the straight way.
    static bool IsWayBlocked(Vec3 from, Vec3 to);
    /// The nearest point where a unit can stand; the point itself where there is no navigation mesh.
    static Vec3 NearestWalkable(Vec3 point);

    /// Whether a wall is on the straight way, at chest height.
    bool IsWallBetween(Vec3 from, Vec3 to) const;
    bool IsClear(Vec3 from, Vec3 to) const { return !IsWayBlocked(from, to) && !IsWallBetween(from, to); }

private:
    LayerMask _walls = LayerMask::Of({"Bounds"});
};

}
