/*
 * Swaps a part of a model for a physical copy at the same place and sends it tumbling along a
 * given velocity.
 */
#include "Game/Scripts/Gameplay/Units/Components/DetachableBodyPart.h"

#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components {

namespace {
// 15 radians a second turned into degrees, about 859.
constexpr float TumbleDegreesPerSecond = 15 * 180 / Pi;
}

void DetachableBodyPart::Describe(Fields& fields)
{
    fields.Required("partOnUnit", _partOnUnit);
    fields.Required("flyingPartTemplate", _flyingPartTemplate);
}

SceneObject& DetachableBodyPart::Detach(Vec3 velocity) const
{
    _partOnUnit->SetActive(false);
    PhysicsBody& body =
        _flyingPartTemplate.Instantiate(_partOnUnit->Position(), _partOnUnit->Rotation(), &_partOnUnit->Root());
    body.SetVelocity(velocity);
    // The cross product gives a level axis at right angles to the flight, so the part rolls along
    // its path.
    body.SetAngularVelocity(Normalized(glm::cross(Axis::Up, Normalized(velocity))) * TumbleDegreesPerSecond);
    return body.Object();
}

}
