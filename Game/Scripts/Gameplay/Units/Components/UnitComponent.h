#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components {

/// A part of a unit, driven by that unit instead of by the engine's frame.
class UnitComponent : public Component {
public:
    /// At the start of each of the unit's lives.
    virtual void InitializeComponent() { }
    virtual void UpdateComponent(float /*deltaTime*/) { }
    virtual void DisposeComponent() { }
};

}
