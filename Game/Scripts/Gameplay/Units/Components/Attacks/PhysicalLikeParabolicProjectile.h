/*
 * Combines aiming at a point with trigger contacts, for a projectile that does not stop at its
 * first landing. Its velocity comes from the aim and is then changed by gravity and bounces, while
 * a separate distance count limits its life.
 */
#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Camerawork/CameraShakeSettings.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPositionReceiver.h"

namespace Game::Scripts::Camerawork {
class CameraFollowWithOffset;
}
namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A lob that bounces on along the ground for a fixed distance. Data: `projectileHorizontalSpeed`, `travelDistance`,
/// `spawnOnHitGround`, `spawnOnDisable`, `destroyOnCollideMask`, `shakeOnTouchGround`.
class PhysicalLikeParabolicProjectile final : public Component, public IPositionReceiver, public IContactListener {
public:
    void Describe(Fields& fields) override;

    void ReceivePosition(Vec3 position) override;
    void OnTriggerEnter(Collider& other) override;

    Vec3 Velocity() const { return _velocity; }

private:
    void Start() override;
    void OnGameLoopUpdate(float deltaTime);
    void Bounce();
    void DestroySelf();

    IGameTimeProvider* _gameTimeProvider = nullptr;
    Ref<CameraFollowWithOffset> _camera;
    float _projectileHorizontalSpeed = 0;
    float _travelDistance = 0;
    // Optional; without it a bounce does not shake the camera either.
    Template<> _spawnOnHitGround;
    // Optional; left at the projectile's position whether the distance ran out or a collider ended
    // it.
    Template<> _spawnOnDisable;
    LayerMask _destroyOnCollideMask;
    CameraShakeSettings _shakeOnTouchGround;
    // Grows with time at the set horizontal speed, so bounces do not slow it.
    float _traveledDistance = 0;
    Vec3 _velocity;
};

}
