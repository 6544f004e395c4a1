/*
 * Registers the classes behind upgrades, weapon unlocks and currency pickups, so that data files
 * can name them. One Add call takes the whole list, and the function holds no state beyond the
 * registry it is given. The two Economy classes are registered here too, so a search for them
 * among the gameplay or unit lists finds nothing.
 */
#include "Game/Scripts/Economy/CollectPickupsToPlayerWallet.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/AttackUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/GodmodeBuffUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/HealPlayerInstantUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MaxHealthUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MultibulletUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/MultishotUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/PenetrationUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/RegenerationUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/ReloadSpeedUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/SecondWindUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeConfigs/SimpleBuffUpgrade.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionCard.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesInstaller.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockCard.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterUpgradeTypes(TypeRegistry& types)
{
    // The order runs from pickups through installer, configs, windows and cards to the eleven
    // classes from the UpgradeConfigs folder. A new kind of upgrade needs its header above as well
    // as its name here.
    types.Add<CurrencyPickup, CollectPickupsToPlayerWallet, UpgradesInstaller, UpgradesConfig, WeaponsConfig,
        UpgradeSelectionWindow, UpgradeSelectionCard, WeaponUnlockWindow, WeaponUnlockCard, AttackUpgrade,
        GodmodeBuffUpgrade, HealPlayerInstantUpgrade, MaxHealthUpgrade, MultibulletUpgrade, MultishotUpgrade,
        PenetrationUpgrade, RegenerationUpgrade, ReloadSpeedUpgrade, SecondWindUpgrade, SimpleBuffUpgrade>();
}

}
