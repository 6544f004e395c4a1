/*
 * Works out a collider's world shape and keeps the physics world informed of it. Enabling
 * registers it, disabling removes it, and a move or a change of size queues it as stale.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

void Collider::Describe(Fields& fields)
{
    fields.Data("center", _center);
    fields.Data("trigger", _trigger);
}

Shape Collider::WorldShape() const
{
    // A mirrored scale still gives positive sizes.
    Shape shape = ScaledShape(glm::abs(Object().Scale()));
    shape.center = Object().TransformPoint(_center);
    shape.rotation = Rotation();
    return shape;
}

void Collider::MarkStale()
{
    // Not running, or queued already: the flag keeps a collider from being queued twice.
    if (_serial == 0 || _stale)
        return;
    _stale = true;
    Service<PhysicsWorld>()._stale.emplace_back(this);
}

void Collider::Awake()
{
    WatchMoves();
}

void Collider::OnEnable()
{
    _layer = Object().Layer();
    _static = !_trigger && !Object().GetComponentInParent<PhysicsBody>();
    _sweepStart.reset();
    Service<PhysicsWorld>().Add(*this);
}

void Collider::Start()
{
    // Not before now: whoever creates a trigger may still put it in its place, which is no movement.
    _sweepStart = WorldShape().center;
}

void Collider::OnDisable()
{
    Service<PhysicsWorld>().Remove(*this);
}

void Collider::OnMoved()
{
    MarkStale();
}

}
