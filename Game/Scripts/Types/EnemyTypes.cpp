/*
 * Adds the enemy types to the registry passed in: units and their spawning, behaviour
 * configurations, abilities and attacks. Each group has its own call on the same registry. Several
 * type names differ from those of their headers, so a search by file name does not find every
 * entry.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/AnimatedColliderAttack.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/LandingMarker.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/VoidZone.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/CollectMoneyEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/DashEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/JumpEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/KamikazeEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/MeleeAttackEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/SpawnEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/SpinEnemyAbility.h"
#include "Game/Scripts/Gameplay/Units/Components/GoblinModel.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/CombatWanderEnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/DoNothingEnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/LookForMoneyEnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/MeleeAttackerEnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/RangedAttackerEnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyBehaviors/WanderEnemyBehavior.h"
#include "Game/Scripts/Gameplay/Units/EnemyGuardSpawner.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterEnemyTypes(TypeRegistry& types)
{
    // EnemyModel has no header of its own name above, unlike the other types in this call.
    types.Add<EnemyUnit, EnemyUnitConfig, EnemyModel, GoblinModel, UnitDrop, WaveInfo, EnemyGuardSpawner>();
    // One configuration for each of the six behaviour headers. It is the Config types that are
    // registered, and DoNothingBehaviorConfig also lacks the word Enemy that its header's name
    // has.
    types.Add<DoNothingBehaviorConfig, WanderEnemyBehaviorConfig, LookForMoneyEnemyBehaviorConfig,
        MeleeAttackerEnemyBehaviorConfig, RangedAttackerEnemyBehaviorConfig, CombatWanderEnemyBehaviorConfig>();
    // EnemyAbilityUser stands beside one type for each ability header. Two names break the pattern
    // of the rest: KamikazeSuicide has no Config ending, and JumpAbilityConfig drops the word
    // Enemy.
    types.Add<EnemyAbilityUser, MeleeAttackEnemyAbilityConfig, DashEnemyAbilityConfig, CollectMoneyEnemyAbilityConfig,
        KamikazeSuicide, JumpAbilityConfig, SpawnEnemyAbilityConfig, SpinEnemyAbilityConfig>();
    types.Add<VoidZone, AnimatedColliderAttack, LandingMarker>();
}

}
