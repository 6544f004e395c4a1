#pragma once

#include "Engine/Physics/Shape.h"
#include "Tools/Playtest/Play/GameView.h"

namespace Playtest {

/// An enemy as something to keep away from.
struct Foe {
    Vec3 position;
    float speed = 0; ///< At which it closes in.
    float reach = 0; ///< From its centre to the player's, within which it hurts.
};

/// Ground that hurts, or is about to: all within `radius` of the line from `from` to `to`.
struct Hazard {
    float DistanceTo(Vec3 point, float secondsAhead) const;

    Vec3 from;
    Vec3 to;
    float radius = 0;
    Vec3 velocity;
};

/// What a player sees around the survivor at one moment. Everything lies at height 0.
struct Surroundings {
    static Surroundings Of(const GameView& game);

    Vec3 position;
    float speed = 0;
    float radius = 0;
    Bounds area; ///< Of the part of the map that he is in.
    std::vector<Foe> foes;
    std::vector<Hazard> hazards;
    std::vector<Shape> walls;
};

}
