#pragma once

#include "Engine/Math/Random.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

#include <array>
#include <optional>

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

/// Two random points near an enemy, of which it may pick one to stroll to.
class WanderPoints {
public:
    /// A point in plain reach, inside the map part in which the enemy spawned, and likelier towards that spot.
    static std::optional<Vec3> PickNearSpawn(const EnemyBehaviorContext& context);

    WanderPoints(Vec3 center, float radius);

    Vec3 operator[](std::size_t index) const { return _points[index]; }

    /// The index of a point that passes `isValid(Vec3)`. The nearer the first is to the pivot, the likelier it is
    /// tried; the second is the fallback.
    template <class Test>
    std::optional<std::size_t> Pick(Vec3 pivot, Test isValid) const
    {
        const float first = Distance(_points[0], pivot);
        const float second = Distance(_points[1], pivot);
        if (Random().Value() * (first + second) < second && isValid(_points[0]))
            return 0;
        if (isValid(_points[1]))
            return 1;
        return std::nullopt;
    }

private:
    std::array<Vec3, 2> _points;
};

}
