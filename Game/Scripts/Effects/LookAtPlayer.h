#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
}

namespace Game::Scripts::Effects {

/// Keeps its object turned towards the player's chest.
class LookAtPlayer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Vec3 _rotationOffsetAngles; ///< Applied in the object's own frame.
    Ref<PlayerUnit> _player;
};

}
