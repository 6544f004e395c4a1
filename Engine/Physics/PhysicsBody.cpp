/*
 * Reads and checks a body's settings, and enters the body in the physics world's solver for as
 * long as it is enabled. The component holds the velocities, which the solver reaches as a friend.
 */
#include "Engine/Physics/PhysicsBody.h"

#include "Engine/Physics/BodySolver.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

void PhysicsBody::Describe(Fields& fields)
{
    fields.Data("kind", _kind);
    fields.Data("mass", _mass);
    fields.Data("damping", _damping);
    fields.Data("angularDamping", _angularDamping);
    fields.Data("friction", _friction);
    fields.Data("bounce", _bounce);
    fields.Check(_mass > 0, "mass", "a number above 0");
    fields.Check(_damping >= 0, "damping", "0 or more");
    fields.Check(_angularDamping >= 0, "angularDamping", "0 or more");
    fields.Check(_friction >= 0, "friction", "0 or more");
    fields.Check(_bounce >= 0 && _bounce <= 1, "bounce", "a number from 0 to 1");
}

void PhysicsBody::SetMass(float mass)
{
    // Written as a negation so that NaN, which fails the comparison, is refused as well.
    if (!(mass > 0))
        throw std::invalid_argument(fmt::format("The mass of {} must be above 0, not {}", Object().Name(), mass));
    _mass = mass;
}

void PhysicsBody::MoveTo(Vec3 position, Quat rotation)
{
    Object().SetPosition(position);
    Object().SetRotation(rotation);
}

void PhysicsBody::OnEnable()
{
    Service<PhysicsWorld>()._solver->AddBody(*this);
}

void PhysicsBody::OnDisable()
{
    Service<PhysicsWorld>()._solver->RemoveBody(*this);
    // Only the motion is dropped; the mass and the kinematic flag carry over to the next enabling.
    _velocity = {};
    _angularVelocity = {};
}

}
