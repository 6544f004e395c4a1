/*
 * Adds the types for ability offers, ability configurations and the objects and attacks that go
 * with them to the registry passed in. The types are template arguments, so the work is a fixed
 * list with no state and no conditions. A new type needs its header above and a place in one of
 * the lists.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Boomerang.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ConstantSpawner.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Landmine.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ZombieHand.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferCard.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferPickup.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferSpawnSurface.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplay.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplayWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusLayout.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Chainsaw.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ChainsawAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ChainsawTooth.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/DroneBuddy.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/DroneBuddyAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Firebelt.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/FirebeltAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Grenade.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/GrenadeAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/HeavyVestAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/HelmetAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/LandmineAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PassiveIncomeAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/SpitterAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/SteelBootsAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Turret.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/TurretAbility.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/TurretHead.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

// The split into several calls only groups related names; each call adds to the same registry.
void RegisterAbilityTypes(TypeRegistry& types)
{
    // The offer and status types, with the on-screen hints, whose header comes from the user
    // interface folder and not from the abilities.
    types.Add<AbilityConfigPool, AbilityOfferPickup, AbilityOfferSpawnSurface, AbilityOfferWindow, AbilityOfferCard,
        AbilityStatusDisplay, AbilityStatusDisplayWindow, AbilityStatusLayout, OnScreenHints>();
    // No header above bears these names: each type ends in Config, while its header stops at
    // Ability. Search for ChainsawAbility, for example, and not for ChainsawAbilityConfig.
    types.Add<ChainsawAbilityConfig, DroneBuddyAbilityConfig, FirebeltAbilityConfig, GrenadeAbilityConfig,
        HeavyVestAbilityConfig, HelmetAbilityConfig, LandmineAbilityConfig, PassiveIncomeAbilityConfig,
        SpitterAbilityConfig, SteelBootsAbilityConfig, TurretAbilityConfig>();
    // Chainsaw, DroneBuddy, Firebelt, Grenade and Turret each have a configuration in the list
    // above as well. The two are separate types, and registering one does not name the other.
    types.Add<Chainsaw, ChainsawTooth, DroneBuddy, Firebelt, Grenade, Turret, TurretHead>();
    // These headers come from the units' attacks folder. Landmine belongs here, while its
    // LandmineAbilityConfig is listed with the configurations.
    types.Add<Boomerang, ConstantSpawner, Landmine, ZombieHand>();
}

}
