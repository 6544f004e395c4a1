#pragma once

#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::Extensions {

namespace BoundsExtensions {

/// Draws x, then y, then z from the gameplay generator.
Vec3 RandomPointInside(const Bounds& bounds);

}

}
