#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An attack object that circles a moving centre.
class IDynamicPivotAccepter {
public:
    virtual ~IDynamicPivotAccepter() = default;

    virtual void SetDynamicPivot(SceneObject& dynamicPivot) = 0;
};

}
