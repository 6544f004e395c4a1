/*
 * Turns the wheel each frame by the angle that its movement since the last frame would roll it.
 * Start records the first position, so that the first frame measures only its own movement.
 */
#include "Game/Scripts/Effects/RotateWheelBasedOnDistanceTraveled.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Effects {

void RotateWheelBasedOnDistanceTraveled::Describe(Fields& fields)
{
    fields.Required("wheelRadius", _wheelRadius);
    fields.Required("forwardVectorSource", _forwardVectorSource);
    fields.Check(_wheelRadius > 0, "wheelRadius", "more than 0");
}

void RotateWheelBasedOnDistanceTraveled::DrawWireShapes(WireShapes& shapes) const
{
    shapes.Sphere(Position(), _wheelRadius);
}

void RotateWheelBasedOnDistanceTraveled::Start()
{
    _lastFramePosition = Position();
}

void RotateWheelBasedOnDistanceTraveled::Update()
{
    // Signed, so reversing rolls the wheel back, and sideways movement adds nothing.
    const float travelled = glm::dot(Position() - _lastFramePosition, _forwardVectorSource->Forward());
    // Distance over radius is the angle in radians: 0.5 on a radius of 0.5 gives 1, about 57.3
    // degrees.
    const Quat roll = AngleAxis(glm::degrees(travelled / _wheelRadius), Axis::Right);
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * roll));
    _lastFramePosition = Position();
}

}
