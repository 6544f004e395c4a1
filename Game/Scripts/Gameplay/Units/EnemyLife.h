#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Scripts/Game.h"

#include <cstdint>

namespace Game::Scripts::Gameplay::Units {

class EnemyUnit;
class Unit;

/// A handle to one life of a pooled enemy. It turns false when the enemy's health runs out or it is taken out of
/// play, and stays false when the same object comes back as another enemy. To use the body after death, keep a Ref
/// to the model.
class EnemyLife {
public:
    EnemyLife() = default;
    /// The life that the enemy is in now.
    EnemyLife(EnemyUnit& enemy);
    /// Empty for a unit that is no enemy.
    static EnemyLife Of(Unit& unit);

    explicit operator bool() const { return Get() != nullptr; }
    /// The enemy while this life lasts, else null.
    EnemyUnit* Get() const;
    /// Throws once the life has ended.
    EnemyUnit& operator*() const;
    EnemyUnit* operator->() const { return &**this; }
    /// Whether the object has come back as another enemy since.
    bool IsSuperseded() const;

    bool operator==(const EnemyLife&) const = default;

private:
    Ref<EnemyUnit> _enemy;
    std::uint32_t _number = 0;
};

}
