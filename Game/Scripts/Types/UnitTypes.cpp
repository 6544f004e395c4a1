/*
 * Fills the registry with the classes that make up units, so that data files can name them. The
 * work is one function of five Add calls, split by role: the unit itself, health and status,
 * movement, attacks, and projectiles. It keeps no state of its own; everything goes into the
 * registry that the caller passes in. A new unit class needs both its include here and its name in
 * one of the calls.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ForwardMovingProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ParabolicProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PhysicalLikeParabolicProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerSpecializedAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ProjectileObstacle.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/TriggerDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponStatusDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/DamageOverTimeStatusEffect.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/EventOnlyIDamageable.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/PlayerHealthDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/Mounting/MountableObject.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/LinearPhysicsBodyUnitMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/PathfindingMovement.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitStatusEffects.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitTargetSearch.h"
#include "Game/Scripts/Gameplay/Units/Dummy.h"
#include "Game/Scripts/Gameplay/Units/InanimateUnit.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitInstaller.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

// Leaving a class out of these lists still compiles, so the gap shows only when data names that
// class.
void RegisterUnitTypes(TypeRegistry& types)
{
    types.Add<UnitInstaller, PlayerUnit, Dummy, InanimateUnit, PlayerModel, UnitTargetSearch, MountableObject>();
    types.Add<UnitHealth, EventOnlyIDamageable, PlayerHealthDisplay, UnitStatusEffects,
        DamageOverTimeStatusEffectConfig>();
    types.Add<LinearPhysicsBodyUnitMovement, PathfindingMovement>();
    // These four and the four in the next call share the Attacks folder; the projectile classes
    // have a call to themselves.
    types.Add<PlayerSpecializedAttack, WeaponConfig, WeaponStatusDisplay, TriggerDamageDealer>();
    types.Add<ForwardMovingProjectile, ParabolicProjectile, PhysicalLikeParabolicProjectile, ProjectileObstacle>();
}

}
