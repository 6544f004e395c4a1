#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ConfiguredEvent.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Turret;

/// The part of a turret's model that points along its last shot. It is only seen: it aims nothing.
class TurretHead final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    void OnFired(Vec3 direction);

    Ref<Turret> _turret;
    ConfiguredEvent _onFired;
};

}
