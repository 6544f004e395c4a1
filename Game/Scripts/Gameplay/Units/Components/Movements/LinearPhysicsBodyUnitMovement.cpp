/*
 * Drives a body straight at its destination and turns it separately towards the requested facing.
 * Each update fades the push, adds it to the unit's own velocity and hands the sum to the body
 * before turning it.
 */
#include "Game/Scripts/Gameplay/Units/Components/Movements/LinearPhysicsBodyUnitMovement.h"

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components::Movements {

void LinearPhysicsBodyUnitMovement::Describe(Fields& fields)
{
    UnitMovement::Describe(fields);
    fields.Required("physicsBody", _physicsBody);
    fields.Data("turnSpeed", _turnSpeed);
}

void LinearPhysicsBodyUnitMovement::UpdateComponent(float deltaTime)
{
    // Without a destination the heading is zero and only a push moves the body.
    const Vec3 heading = _destination ? Normalized(*_destination - _physicsBody->Position()) : Vec3();
    _pushVelocity = Faded(_pushVelocity);
    _velocity = heading * MovementSpeed() * TotalSpeedMultiplier() + _pushVelocity;
    _physicsBody->SetVelocity(_velocity);

    const Quat facing = LookRotation(Flatten(_targetRotation));
    // The turn is limited per step: 720 degrees a second over 0.02 seconds allows at most 14.4
    // degrees.
    _physicsBody->Object().SetRotation(RotateTowards(_physicsBody->Rotation(), facing, _turnSpeed * deltaTime));
}

void LinearPhysicsBodyUnitMovement::WarpTo(Vec3 position, Quat rotation)
{
    _physicsBody->MoveTo(position, rotation);
    // Without this the next update would begin turning the body back to the facing asked for
    // before the warp.
    _targetRotation = rotation * Axis::Forward;
}

}
