#pragma once

#include "Engine/Scene/Component.h"

#include <array>

namespace Engine {

enum class EBodyKind {
    /// Slides along the ground, shoves other units and never enters a static collider. The step changes neither its
    /// height nor its rotation.
    Unit,
    /// Falls, tumbles and comes to rest on the ground. It bounces off static colliders and passes through bodies.
    Free,
};
constexpr auto EnumNames(EBodyKind)
{
    return std::array{"Unit", "Free"};
}

/// Lets the physics step move its object, with the first solid collider on that object as its shape. Without one a
/// unit passes through everything, and a free body slides upright with its origin as its lowest point.
/// Placing the object directly teleports the body. Disabling it, as a pool does, clears its velocities.
///
/// Data: `kind`, `mass`, `damping`; for a free body also `angularDamping`, `friction` and `bounce`.
class PhysicsBody final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    void AddImpulse(Vec3 impulse) { _velocity += impulse / _mass; }
    /// Degrees a second about the world's axes.
    void SetAngularVelocity(Vec3 degreesPerSecond) { _angularVelocity = degreesPerSecond; }

    float Mass() const { return _mass; }
    /// Throws unless the mass is above 0.
    void SetMass(float mass);

    /// A kinematic body is left out of the step: it stays where it is put and blocks nothing. Queries and triggers
    /// still find its colliders.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }

    void MoveTo(Vec3 position, Quat rotation);

private:
    friend class BodySolver;

    void OnEnable() override;
    void OnDisable() override;

    EBodyKind _kind = EBodyKind::Unit;
    float _mass = 1;
    float _damping = 0; ///< Velocity shrinks by the factor e^-damping a second.
    float _angularDamping = 2;
    float _friction = 0.6f;
    float _bounce = 0; ///< The share of its speed that an impact gives back.
    bool _kinematic = false;
    Vec3 _velocity;
    Vec3 _angularVelocity;
};

}
