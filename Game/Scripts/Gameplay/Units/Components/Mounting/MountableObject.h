#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Mounting {

/// Marks where a rider sits, and where he stands after getting off.
class MountableObject final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 MountedPosition() const { return _mountedPositionAnchor->Position(); }
    Vec3 DismountedPosition() const { return _dismountedPositionAnchor->Position(); }

private:
    Ref<SceneObject> _mountedPositionAnchor;
    Ref<SceneObject> _dismountedPositionAnchor;
};

}
