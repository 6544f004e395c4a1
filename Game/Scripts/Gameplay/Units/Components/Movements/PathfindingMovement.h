#pragma once

#include "Engine/Navigation/NavigationPath.h"
#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/UnitMovement.h"

namespace Engine {
class PhysicsBody;
}

namespace Game::Scripts::Gameplay::Units::Components::Movements {

/// Runs along its own facing and curves towards the next corner of a path over the navigation mesh.
/// Data: `physicsBody`, `turnSpeed`, `boundsLayer` (the walls that end a push).
class PathfindingMovement final : public UnitMovement, public IPushable, public IContactListener {
public:
    void Describe(Fields& fields) override;
    void InitializeComponent() override;
    void UpdateComponent(float deltaTime) override;
    void DisposeComponent() override;
    void WarpTo(Vec3 position, Quat rotation) override;

    void Push(Vec3 delta) override { _pushVelocity += delta; }
    void ResetPushVelocity() override { _pushVelocity = {}; }
    void OnCollisionEnter(Collider& other) override;

    /// Degrees a second.
    void SetTurnSpeed(float turnSpeed) { _turnSpeed = turnSpeed; }

private:
    bool NeedsNewPath() const;
    bool TryFindPath();
    void Steer();

    Ref<PhysicsBody> _physicsBody;
    float _turnSpeed = 360;
    LayerMask _boundsLayer;
    Vec3 _pushVelocity;
    float _forwardsVelocity = 0;
    std::size_t _cornerIndex = 0;
    NavigationPath _path;
};

}
