/*
 * Joins three roles in one component: it is aimed at a point, carries its creator's damage dealer,
 * and listens for trigger contacts. Aiming sets the velocity, game ticks then bend it, and the
 * dealer is used only when the flight ends.
 */
#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IPositionReceiver.h"

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A lob that comes down where it was aimed and leaves an object there.
/// Data: `projectileHorizontalSpeed`, `onCollisionSpawn`, `disableOnCollision`, `destroyDelay`, `collisionMask`.
class ParabolicProjectile : public Component,
                            public IPositionReceiver,
                            public ICustomDamageDealerReceiver,
                            public IContactListener {
public:
    void Describe(Fields& fields) override;

    void ReceivePosition(Vec3 position) override;
    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void OnTriggerEnter(Collider& other) override;

    // Changes on each tick in flight and keeps its last value after the collision.
    Vec3 Velocity() const { return _velocity; }

private:
    void Start() override;
    void UpdateProjectile(float deltaTime);
    void OnCollision();

    IGameTimeProvider* _gameTimeProvider = nullptr;
    float _projectileHorizontalSpeed = 6;
    Template<> _onCollisionSpawn;
    // Optional; it goes inactive at the collision, while the projectile itself waits for its
    // destroy delay.
    Ref<SceneObject> _disableOnCollision;
    float _destroyDelay = 0; ///< Scaled seconds.
    LayerMask _collisionMask;
    Vec3 _velocity;
    // Not owned. It starts as the empty dealer, so there is one to hand on even if the creator
    // sets none.
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
};

}
