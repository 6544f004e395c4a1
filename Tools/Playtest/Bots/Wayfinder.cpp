/*
 * Asks the navigation for a path from where the player stands now and reads the answer from its
 * corners; both queries fill the same _path.
 */
#include "Tools/Playtest/Bots/Wayfinder.h"

#include "Engine/Core/Service.h"
#include "Engine/Navigation/Navigation.h"

namespace Playtest {

namespace {

constexpr float CornerTolerance = 0.5f; ///< A corner this near counts as passed.

}

Wayfinder::Wayfinder(const PlayerUnit& player)
    : _player(player)
{
}

bool Wayfinder::CanReach(Vec3 place, float tolerance)
{
    Service<Navigation>().FindPath(Position(), place, _path);
    // A path may end short of the place, so its last corner decides.
    return !_path.corners.empty() && Distance(_path.corners.back(), Flatten(place)) <= tolerance;
}

Vec3 Wayfinder::Towards(Vec3 place)
{
    Service<Navigation>().FindPath(Position(), place, _path);
    for (std::size_t i = 1; i < _path.corners.size(); ++i) {
        if (DistanceTo(_path.corners[i]) > CornerTolerance)
            return Normalized(_path.corners[i] - Position());
    }
    // Without a corner left to walk to, he heads straight for the place.
    return Normalized(Flatten(place) - Position());
}

}
