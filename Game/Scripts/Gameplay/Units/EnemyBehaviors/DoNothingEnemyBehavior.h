/*
 * Provides a behaviour that sets neither a destination nor a speed factor, and the config that
 * creates it.
 */
#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

/// Leaves the enemy with whatever destination it has.
class DoNothingEnemyBehavior final : public EnemyBehavior {
public:
    void UpdateBehaviorActive(const EnemyBehaviorContext&) override { }
};

// Declares no fields of its own, as the behaviour takes no settings.
class DoNothingBehaviorConfig final : public EnemyBehaviorConfig {
public:
    std::unique_ptr<EnemyBehavior> CreateBehavior() const override
    {
        return std::make_unique<DoNothingEnemyBehavior>();
    }
};

}
