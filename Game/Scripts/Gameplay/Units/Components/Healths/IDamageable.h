#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Gameplay::Units::Components::Healths {

/// The kind of a hit. It matters to immunities, and a contact always costs at least 1.
enum class EDamageType { Regular, Ground, GroundUnblockable, Contact };

constexpr auto EnumNames(EDamageType)
{
    return std::array{"Regular", "Ground", "GroundUnblockable", "Contact"};
}

/// A component that can be hit.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    /// The object that carries it.
    virtual SceneObject& Transform() const = 0;
    virtual bool CanBeCriticallyStruck() const = 0;
    virtual void DealDamage(float damage, EDamageType damageType) = 0;

    /// Raised with the damage that was really applied.
    Event<float> DamageTaken;
};

}
