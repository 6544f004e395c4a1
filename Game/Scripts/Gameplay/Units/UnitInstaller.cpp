/*
 * Registers the units of a gameplay scene, with their factories, displays and damage dealers, in
 * the dependency container. Describe fills the templates from the data, and InstallBindings then
 * hands the builder a recipe for each object. The recipes resolve what they need from the
 * container when they are run, so the order of the bindings does not have to follow the
 * dependencies. Many of them read this installer's fields, so it must still exist when they run.
 */
#include "Game/Scripts/Gameplay/Units/UnitInstaller.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Effects/DamageNumbers.h"
#include "Game/Scripts/Effects/PlayerAttackRangeDisplay.h"
#include "Game/Scripts/Effects/PlayerAttackTargetDisplay.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerAbilityDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/WeaponStatusDisplay.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/PlayerHealthDisplay.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"
#include "Game/Scripts/Gameplay/Units/PlayerFactory.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Gameplay/UserInterface/TemplateBindings.h"
#include "Game/Scripts/Gameplay/UserInterface/WaveIncomingNotification.h"

namespace Game::Scripts::Gameplay::Units {

void UnitInstaller::Describe(Fields& fields)
{
    fields.Required("cameraTemplate", _cameraTemplate);
    fields.Required("weaponStatusDisplay", _weaponStatusDisplay);
    fields.Required("playerUnitTemplate", _playerUnitTemplate);
    fields.Required("enemyUnitTemplate", _enemyUnitTemplate);
    fields.Required("unitHealthDisplayTemplate", _unitHealthDisplayTemplate);
    fields.Required("playerHealthDisplay", _playerHealthDisplay);
    fields.Required("attackRangeDisplayTemplate", _attackRangeDisplayTemplate);
    fields.Required("attackTargetDisplayTemplate", _attackTargetDisplayTemplate);
    fields.Required("enemySpawnNotification", _enemySpawnNotification);
    fields.Required("waveIncomingNotification", _waveIncomingNotification);
    fields.Required("playerInitialStateConfig", _playerInitialStateConfig);
}

void UnitInstaller::InstallBindings(ContainerBuilder& builder)
{
    // Bound as the existing object, since both factories resolve this config.
    builder.Instance(*_playerInitialStateConfig);
    BindUnits(builder);
    BindDisplays(builder);
    BindDamageDealers(builder);
}

void UnitInstaller::BindUnits(ContainerBuilder& builder) const
{
    // The health display goes under the gameplay canvas, which is why the factory is given the
    // canvas object as parent.
    builder.SingletonFrom([this](Container& container) {
        auto& units = container.Resolve<UnitsLifetimeController>();
        SceneObject& canvas = container.Resolve<GameplayRootCanvas>().Object();
        return std::make_unique<PlayerFactory>(
            _playerUnitTemplate, units, _playerHealthDisplay, canvas, container.Resolve<PlayerInitialStateConfig>());
    });
    // Resolving the player is what creates him. Code that needs him should resolve PlayerUnit and
    // not call Create, which would spawn another one. The recipe returns a reference, not a
    // unique_ptr, because the unit is made from a template.
    builder.SingletonFrom(
        [](Container& container) -> PlayerUnit& { return container.Resolve<PlayerFactory>().Create(); });
    // Shares the UnitsLifetimeController with the player's factory, so enemies and player are
    // registered in one place and he can find them as targets.
    builder.SingletonFrom([this](Container& container) {
        auto& units = container.Resolve<UnitsLifetimeController>();
        auto& gameTime = container.Resolve<IGameTimeProvider>();
        return std::make_unique<EnemyFactory>(_enemyUnitTemplate, units, _unitHealthDisplayTemplate,
            _enemySpawnNotification, gameTime, container.Resolve<PlayerInitialStateConfig>());
    });
    // Needs no recipe, as none of its arguments come from this installer; the same goes for the
    // spawner.
    builder.Singleton<UnitsLifetimeController>();
    builder.Singleton<EnemySpawner>();
}

void UnitInstaller::BindDisplays(ContainerBuilder& builder) const
{
    builder.SingletonFrom(OnRootCanvas(_weaponStatusDisplay));
    // One camera under two types: whoever asks for the interface gets the same object as whoever
    // asks for the class.
    builder.SingletonFrom<CameraFollowWithOffset, ICameraProvider>([this](Container&) -> CameraFollowWithOffset& {
        CameraFollowWithOffset& camera = _cameraTemplate.Instantiate();
        // Done inside the recipe, so no one can receive a camera that has not been initialised.
        camera.Initialize();
        return camera;
    });
    // The two attack displays are placed in the world by the player unit, so they are made without
    // a parent, unlike the weapon status above.
    builder.SingletonFrom(WithoutParent(_attackRangeDisplayTemplate));
    builder.SingletonFrom(WithoutParent(_attackTargetDisplayTemplate));
    // The wrappers nest: the notification is made without a parent, and the outer one has it start
    // hidden.
    builder.SingletonFrom(Hidden(WithoutParent(_waveIncomingNotification)));
}

void UnitInstaller::BindDamageDealers(ContainerBuilder& builder)
{
    // The dealers have no source yet; the player sets himself as the source of both in
    // InitializeUnit, before his attack is given the first.
    builder.SingletonFrom([](Container& container) {
        return std::make_unique<PlayerDamageDealer>(
            container.Resolve<DamageNumbers>(), DamageNumbers::DefaultColor, DamageNumbers::IncreasedDamageColor);
    });
    builder.SingletonFrom([](Container& container) {
        // The same colour fills both places, so ability damage looks alike whether increased or
        // not, while the dealer above tells the two apart.
        return std::make_unique<PlayerAbilityDamageDealer>(
            container.Resolve<DamageNumbers>(), DamageNumbers::AbilityDamageColor, DamageNumbers::AbilityDamageColor);
    });
}

}
