#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class PhysicsBody;
}

namespace Game::Scripts::Gameplay::Units::Components {

/// A part of a model that can be knocked off: it is hidden, and a loose copy flies from where it was.
class DetachableBodyPart {
public:
    void Describe(Fields& fields);

    /// Returns the flying part, which carries a PhysicsBody.
    SceneObject& Detach(Vec3 velocity) const;

private:
    Ref<SceneObject> _partOnUnit;
    Template<PhysicsBody> _flyingPartTemplate;
};

}
