#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Gameplay/Units/Obstacles.h"

#include <memory>
#include <optional>

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}
namespace Game::Scripts::Gameplay::Maps {
class Map;
}
namespace Game::Scripts::Gameplay::Units {
class Unit;
}
namespace Game::Scripts::Gameplay::Units::Components {
class EnemyModel;
}
namespace Game::Scripts::Gameplay::Units::Components::Movements {
class UnitMovement;
}
namespace Game::Scripts::Utils::PhysicsUtils {
class IPhysicsQuery;
}

namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {

/// What a behaviour knows of its enemy.
struct EnemyBehaviorContext {
    Vec3 Position() const { return Transform->Position(); }
    /// Game time.
    float Now() const;
    /// Sets the destination, or with none stops, and shows the enemy walking.
    void GoTo(std::optional<Vec3> point) const;

    Ref<SceneObject> Transform;
    Ref<UnitMovement> Movement;
    IGameTimeProvider* GameTimeProvider = nullptr;
    IPhysicsQuery* PhysicsQuery = nullptr;
    Vec3 SpawnPosition;
    Ref<Maps::Map> Map;
    Ref<EnemyModel> Model;
    Units::Obstacles Obstacles;
    Ref<Unit> AttackTarget; ///< Empty until the enemy has had a target.
    float LastTimeTookDamage = 0;
};

/// How an enemy chooses where to go, for one life. It only sets destinations and speed factors; it moves nothing.
class EnemyBehavior {
public:
    virtual ~EnemyBehavior() = default;

    /// One step of the behaviour in charge.
    virtual void UpdateBehaviorActive(const EnemyBehaviorContext& context) = 0;
    /// One step of the no-target behaviour while the enemy has targets.
    virtual void UpdateBehaviorPassive(const EnemyBehaviorContext&) { }
};

class EnemyBehaviorConfig : public Config {
public:
    virtual std::unique_ptr<EnemyBehavior> CreateBehavior() const = 0;
};

}
