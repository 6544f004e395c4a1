/*
 * Binds the data of one enemy kind to its fields, then refuses values that an enemy cannot be
 * built from. All the reading comes before the checks, because these look at the values just read.
 * The checks restate in code what the defaults in the header cannot promise.
 */
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/EnemyBehavior.h"

namespace Game::Scripts::Gameplay::Units {

// Health, TurnTime and UnitRadius start at 0 in the header, which their own checks refuse, so a
// usable number has to come from the data.
void EnemyUnitConfig::Describe(Fields& fields)
{
    fields.Required("modelReference", ModelReference);
    fields.Required("health", Health);
    fields.Data("contactDamage", ContactDamage);
    fields.Data("movementSpeed", MovementSpeed);
    fields.Required("turnTime", TurnTime);
    fields.Data("triggerRadius", TriggerRadius);
    fields.Data("desiredDistanceToPlayer", DesiredDistanceToPlayer);
    fields.Required("unitRadius", UnitRadius);
    fields.Data("bodyRadius", BodyRadius);
    fields.Data("useAbilitiesWhilePassive", UseAbilitiesWhilePassive);
    fields.Data("abilities", Abilities);
    fields.Data("deathAbilities", DeathAbilities);
    fields.Data("unitMass", UnitMass);
    fields.Data("healthBarHeightOffset", HealthBarHeightOffset);
    fields.Data("drop", Drop);
    fields.Data("canGrunt", CanGrunt);
    fields.Data("canBeCriticallyStruck", CanBeCriticallyStruck);
    fields.Required("noTargetBehavior", NoTargetBehavior);
    fields.Required("hasTargetBehavior", HasTargetBehavior);

    fields.Check(static_cast<bool>(ModelReference), "modelReference", "a model");
    fields.Check(Health > 0, "health", "more than 0");
    fields.Check(TurnTime > 0, "turnTime", "more than 0");
    fields.Check(UnitRadius > 0, "unitRadius", "more than 0");
    // Leaving it unset passes, while a given 0 is refused. The test for a value must stay first,
    // or an unset optional would be dereferenced.
    fields.Check(!BodyRadius || *BodyRadius > 0, "bodyRadius", "more than 0");
    fields.Check(UnitMass > 0, "unitMass", "more than 0");
    // An empty list passes; three entries of which one is null count 1 and are refused.
    fields.Check(std::ranges::count(Abilities, nullptr) == 0, "abilities", "no empty entry");
    fields.Check(std::ranges::count(DeathAbilities, nullptr) == 0, "deathAbilities", "no empty entry");
    fields.Check(NoTargetBehavior != nullptr, "noTargetBehavior", "a behaviour");
    fields.Check(HasTargetBehavior != nullptr, "hasTargetBehavior", "a behaviour");
}

}
