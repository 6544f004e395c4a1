#include "Game/Scripts/Utils/Extensions/BoundsExtensions.h"

#include "Engine/Math/Random.h"

namespace Game::Scripts::Utils::Extensions {

// One statement for each axis fixes the order of the draws; three calls as constructor arguments
// in parentheses would leave it unspecified.
Vec3 BoundsExtensions::RandomPointInside(const Bounds& bounds)
{
    Vec3 point;
    for (int axis = 0; axis < Vec3::length(); ++axis)
        point[axis] = Random().Range(bounds.Min()[axis], bounds.Max()[axis]);
    return point;
}

}
