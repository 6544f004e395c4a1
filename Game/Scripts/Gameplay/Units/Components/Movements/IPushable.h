#pragma once

#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Movements {

/// A push is a velocity on top of the unit's own, which fades within a few frames.
class IPushable {
public:
    virtual ~IPushable() = default;

    virtual void Push(Vec3 delta) = 0;
    virtual void ResetPushVelocity() = 0;
};

}
