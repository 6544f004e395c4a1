#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"

#include <optional>
#include <vector>

namespace Game::Scripts::Gameplay::Units::Components {
class EnemyModel;
}
namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {
class EnemyAbilityConfig;
}
namespace Game::Scripts::Gameplay::Units::EnemyBehaviors {
class EnemyBehaviorConfig;
}

namespace Game::Scripts::Gameplay::Units {

/// One kind of enemy: everything that the factory applies to a pooled enemy object.
class EnemyUnitConfig final : public Config {
public:
    void Describe(Fields& fields) override;

    Template<EnemyModel> ModelReference;
    float Health = 0;
    float ContactDamage = 0;
    float MovementSpeed = 0;
    float TurnTime = 0;                ///< Seconds for a full turn.
    float TriggerRadius = 6;           ///< How far an enemy without a target notices one.
    float DesiredDistanceToPlayer = 0; ///< For designers; the ranged behaviour has its own.
    float UnitRadius = 0;
    std::optional<float> BodyRadius; ///< Of the collider, where that is not UnitRadius.
    bool UseAbilitiesWhilePassive = false;
    std::vector<const EnemyAbilityConfig*> Abilities; ///< In order of priority.
    std::vector<const EnemyAbilityConfig*> DeathAbilities;
    float UnitMass = 1;
    float HealthBarHeightOffset = 0;
    DropDescription Drop;
    bool CanGrunt = false;
    bool CanBeCriticallyStruck = false;
    const EnemyBehaviorConfig* NoTargetBehavior = nullptr;
    const EnemyBehaviorConfig* HasTargetBehavior = nullptr;
};

}
