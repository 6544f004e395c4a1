/*
 * Declares the installer and the assets it needs. Forward declarations are enough here, because
 * the members are templates and pointers; the source file includes the full types before binding
 * them.
 */
#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Effects {
class OnFloorHints;
}
namespace Game::Scripts::Gameplay::Upgrades::Abilities {
class AbilityStatusDisplayWindow;
class AbilityOfferWindow;
class AbilityConfigPool;
}
namespace Game::Scripts::Gameplay::UserInterface {
class OnScreenHints;
}

namespace Game::Scripts::Gameplay::Upgrades {

class UpgradeSelectionWindow;
class UpgradesConfig;
class WeaponUnlockWindow;
class WeaponsConfig;

/// Binds the wallet, upgrades and abilities with their windows, and the hints that lead the player to things.
class UpgradesInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    // Needs Describe to have run: it dereferences the three config pointers without testing them.
    void InstallBindings(ContainerBuilder& builder) override;

private:
    // The Template members are sources from which the container's objects are made, not the live
    // windows themselves.
    Template<UpgradeSelectionWindow> _upgradeSelectionWindowTemplate;
    // This and the other config pointers refer to assets that the installer does not own.
    const UpgradesConfig* _upgradesConfig = nullptr;
    Template<AbilityStatusDisplayWindow> _abilityStatusDisplayWindowTemplate;
    Template<AbilityOfferWindow> _abilityOfferWindowTemplate;
    const AbilityConfigPool* _abilityConfigPool = nullptr;
    Template<OnScreenHints> _onScreenHints;
    Template<WeaponUnlockWindow> _weaponUnlockWindow;
    Template<OnFloorHints> _onFloorHints;
    const WeaponsConfig* _weaponsConfig = nullptr;
};

}
