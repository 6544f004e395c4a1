/*
 * Registers the upgrade, ability and weapon-unlock objects with the dependency container. Describe
 * first fills the templates and config pointers from data; InstallBindings then turns each into a
 * binding. Managers and the wallet are bound by type, config assets as existing instances, and
 * windows and hints from their templates. Windows that are opened for a choice are wrapped in
 * Hidden, while the status display and the on-screen hints go on the root canvas.
 */
#include "Game/Scripts/Gameplay/Upgrades/UpgradesInstaller.h"

#include "Game/Scripts/Economy/Wallet.h"
#include "Game/Scripts/Gameplay/Effects/OnFloorHints.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfigPool.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityManager.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityStatusDisplayWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeManager.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradesConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponUnlockWindow.h"
#include "Game/Scripts/Gameplay/Upgrades/WeaponsConfig.h"
#include "Game/Scripts/Gameplay/UserInterface/OnScreenHints.h"
#include "Game/Scripts/Gameplay/UserInterface/TemplateBindings.h"

namespace Game::Scripts::Gameplay::Upgrades {

void UpgradesInstaller::Describe(Fields& fields)
{
    fields.Required("upgradeSelectionWindowTemplate", _upgradeSelectionWindowTemplate);
    fields.Required("upgradesConfig", _upgradesConfig);
    fields.Required("abilityStatusDisplayWindowTemplate", _abilityStatusDisplayWindowTemplate);
    fields.Required("abilityOfferWindowTemplate", _abilityOfferWindowTemplate);
    fields.Required("abilityConfigPool", _abilityConfigPool);
    fields.Required("onScreenHints", _onScreenHints);
    fields.Required("weaponUnlockWindow", _weaponUnlockWindow);
    fields.Required("onFloorHints", _onFloorHints);
    fields.Required("weaponsConfig", _weaponsConfig);
}

void UpgradesInstaller::InstallBindings(ContainerBuilder& builder)
{
    builder.Singleton<UpgradeManager>();
    builder.Singleton<Wallet>();
    builder.SingletonFrom(Hidden(WithoutParent(_upgradeSelectionWindowTemplate)));
    // The config is bound as the loaded asset itself, so whoever asks for it reads the same data.
    // The pointer is dereferenced here and must already be filled.
    builder.Instance(*_upgradesConfig);
    builder.SingletonFrom(OnRootCanvas(_abilityStatusDisplayWindowTemplate));
    builder.Singleton<AbilityManager>();
    builder.Singleton<PlayerAbilityUser>();
    // The ability offer, the weapon unlock window and the on-screen hints are scoped, unlike the
    // upgrade selection window, which is a singleton.
    builder.Scoped(Hidden(WithoutParent(_abilityOfferWindowTemplate)));
    builder.Scoped(Hidden(WithoutParent(_weaponUnlockWindow)));
    builder.Instance(*_abilityConfigPool);
    builder.Scoped(OnRootCanvas(_onScreenHints));
    builder.SingletonFrom(WithoutParent(_onFloorHints));
    builder.Instance(*_weaponsConfig);
}

}
