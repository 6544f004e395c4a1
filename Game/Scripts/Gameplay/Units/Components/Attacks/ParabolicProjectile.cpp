/*
 * Flies a projectile in an arc by adding gravity to its velocity on each game tick and moving the
 * object itself. ReceivePosition works out the launch from where the object stands at that moment,
 * so the object must be in place before it is aimed. The flight ends at the ground or at a
 * collider in the mask, and both ways lead to OnCollision.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ParabolicProjectile.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

void ParabolicProjectile::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Data("projectileHorizontalSpeed", _projectileHorizontalSpeed);
    fields.Check(_projectileHorizontalSpeed > 0, "projectileHorizontalSpeed", "a speed above 0");
    fields.Required("onCollisionSpawn", _onCollisionSpawn);
    fields.Data("disableOnCollision", _disableOnCollision);
    fields.Data("destroyDelay", _destroyDelay);
    fields.Data("collisionMask", _collisionMask);
}

void ParabolicProjectile::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &ParabolicProjectile::UpdateProjectile);
}

void ParabolicProjectile::ReceivePosition(Vec3 position)
{
    constexpr float gravity = PhysicsWorld::Gravity.y;
    const Vec3 toTarget = position - Position();
    // 12 units at a speed of 6 give 2 seconds. Describe demands a speed above 0 because of this
    // division.
    const float flightTime = Length(toTarget) / _projectileHorizontalSpeed;
    _velocity = Normalized(toTarget) * _projectileHorizontalSpeed;
    _velocity.y = flightTime * -gravity / 2 - Position().y / gravity;
}

void ParabolicProjectile::UpdateProjectile(float deltaTime)
{
    if (!IsEnabled())
        return;
    _velocity += PhysicsWorld::Gravity * deltaTime;
    Object().SetPosition(Position() + _velocity * deltaTime);
    if (Position().y < 0 && _velocity.y < 0)
        OnCollision();
}

void ParabolicProjectile::OnTriggerEnter(Collider& other)
{
    if (IsEnabled() && _collisionMask.Contains(other.Layer()))
        OnCollision();
}

void ParabolicProjectile::OnCollision()
{
    // The last step ends under the ground, where nothing would be seen of what it leaves.
    const Vec3 position = Position().y < 0 ? Flatten(Position()) : Position();
    _damageDealer->HandTo(_onCollisionSpawn.Instantiate(position, Rotation()));
    // The object may live on for the destroy delay, and without this a later tick or trigger would
    // make it collide again.
    SetEnabled(false);
    if (_disableOnCollision)
        _disableOnCollision->SetActive(false);
    Object().DestroyAfter(_destroyDelay);
}

}
