#pragma once

#include "Engine/Navigation/NavigationPath.h"
#include "Tools/Playtest/Play/GameView.h"

namespace Playtest {

/// Finds the player's way round obstacles.
class Wayfinder {
public:
    explicit Wayfinder(const PlayerUnit& player);

    Vec3 Position() const { return Flatten(_player.Position()); }
    /// As the crow flies.
    float DistanceTo(Vec3 place) const { return Distance(Position(), Flatten(place)); }
    /// Whether he can walk to within `tolerance` of a place.
    bool CanReach(Vec3 place, float tolerance);
    /// The direction in which to set off.
    Vec3 Towards(Vec3 place);

private:
    const PlayerUnit& _player;
    NavigationPath _path;
};

}
