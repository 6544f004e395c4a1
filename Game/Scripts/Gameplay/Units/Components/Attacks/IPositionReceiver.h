#pragma once

#include "Engine/Math/Math.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An attack object that is aimed at a point.
class IPositionReceiver {
public:
    virtual ~IPositionReceiver() = default;

    virtual void ReceivePosition(Vec3 position) = 0;
};

}
