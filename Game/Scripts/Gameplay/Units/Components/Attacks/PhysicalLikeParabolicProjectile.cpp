/*
 * Moves a projectile by its own velocity and gravity, turning it upwards each time it falls below
 * ground level. ReceivePosition sets the launch, and OnGameLoopUpdate does the moving, the
 * bouncing and the count of the distance. The end comes when that distance is used up or a
 * collider in the mask is met.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PhysicalLikeParabolicProjectile.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

// Negative to turn a fall into a rise: landing at -5 leaves 3.
constexpr float BounceFactor = -0.6f;
// Compared with the speed after the bounce, so a landing slower than about 0.83 is not felt.
constexpr float SlowestFeltBounce = 0.5f;

}

void PhysicalLikeParabolicProjectile::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Inject(_camera);
    fields.Required("projectileHorizontalSpeed", _projectileHorizontalSpeed);
    fields.Check(_projectileHorizontalSpeed > 0, "projectileHorizontalSpeed", "a speed above 0");
    fields.Required("travelDistance", _travelDistance);
    fields.Data("spawnOnHitGround", _spawnOnHitGround);
    fields.Data("spawnOnDisable", _spawnOnDisable);
    fields.Data("destroyOnCollideMask", _destroyOnCollideMask);
    fields.Data("shakeOnTouchGround", _shakeOnTouchGround);
}

void PhysicalLikeParabolicProjectile::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &PhysicalLikeParabolicProjectile::OnGameLoopUpdate);
}

void PhysicalLikeParabolicProjectile::ReceivePosition(Vec3 position)
{
    const Vec3 toTarget = position - Position();
    _velocity = Normalized(toTarget) * _projectileHorizontalSpeed;
    // Half of the flight goes up and half down: 2 seconds of flight need the speed that gravity
    // takes away in 1 second.
    _velocity.y = Length(toTarget) / _projectileHorizontalSpeed * -PhysicsWorld::Gravity.y / 2;
}

void PhysicalLikeParabolicProjectile::OnGameLoopUpdate(float deltaTime)
{
    _velocity += PhysicsWorld::Gravity * deltaTime;
    Object().SetPosition(Position() + _velocity * deltaTime);
    // A bounce does not lift the position, so without the speed test a projectile still below
    // ground on the next tick would be turned down again.
    if (Position().y < 0 && _velocity.y < 0)
        Bounce();

    // Counts set speed times time, not the path really covered: a speed of 6 and a distance of 12
    // last 2 seconds.
    _traveledDistance += _projectileHorizontalSpeed * deltaTime;
    if (_traveledDistance > _travelDistance)
        DestroySelf();
}

void PhysicalLikeParabolicProjectile::Bounce()
{
    _velocity.y *= BounceFactor;
    if (_velocity.y > SlowestFeltBounce && _spawnOnHitGround) {
        _camera->Shake(_shakeOnTouchGround);
        _spawnOnHitGround.Instantiate(Flatten(Position()));
    }
}

void PhysicalLikeParabolicProjectile::OnTriggerEnter(Collider& other)
{
    if (_destroyOnCollideMask.Contains(other.Layer()))
        DestroySelf();
}

void PhysicalLikeParabolicProjectile::DestroySelf()
{
    if (_spawnOnDisable)
        _spawnOnDisable.Instantiate(Position());
    Object().Destroy();
}

}
