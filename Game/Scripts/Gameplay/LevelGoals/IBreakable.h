#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::LevelGoals {

/// Something that the player can mine with the wrench.
class IBreakable {
public:
    virtual SceneObject& Transform() const = 0;
    /// Takes one hit and tells whether it yields a spare part.
    virtual void ReceiveDamage(bool& givePartsOnHit) = 0;
    virtual bool CanGivePartsOnHit() const = 0;

protected:
    ~IBreakable() = default;
};

}
