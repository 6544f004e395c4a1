#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPositionReceiver.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// Puts its object on the ground at the point that a cast is aimed at, to warn of what is coming down there.
class LandingMarker final : public Component, public IPositionReceiver {
public:
    void ReceivePosition(Vec3 position) override { Object().SetPosition(Flatten(position)); }
};

}
