/*
 * Passes the damage of each hit unchanged to the listeners of DamageTaken, whatever its type, and
 * keeps no state of its own.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/IDamageable.h"

namespace Game::Scripts::Gameplay::Units::Components::Healths {

/// A target without health, which only reports its hits.
class EventOnlyIDamageable final : public Component, public IDamageable {
public:
    SceneObject& Transform() const override { return Object(); }
    bool CanBeCriticallyStruck() const override { return false; }
    void DealDamage(float damage, EDamageType) override { DamageTaken.Raise(damage); }
};

}
