#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"

namespace Engine {
class PhysicsBody;
}

namespace Game::Scripts::Gameplay::Units::Components::Movements {

/// Heads straight for the destination at full speed, whichever way it faces. Data: `physicsBody`, `turnSpeed`.
class LinearPhysicsBodyUnitMovement final : public UnitMovement, public IPushable {
public:
    void Describe(Fields& fields) override;
    void UpdateComponent(float deltaTime) override;
    void WarpTo(Vec3 position, Quat rotation) override;

    void Push(Vec3 delta) override { _pushVelocity += delta; }
    void ResetPushVelocity() override { _pushVelocity = {}; }

private:
    Ref<PhysicsBody> _physicsBody;
    float _turnSpeed = 720; ///< Degrees a second.
    Vec3 _pushVelocity;
};

}
