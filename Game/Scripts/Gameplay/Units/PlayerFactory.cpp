/*
 * Builds the player from its template and hands it over registered, with its health display and
 * its first weapon. The order runs from the damage multiplier through registration to the display
 * and the weapon, all on the same new unit. Nothing guards against a second call, which would make
 * a second player; the singleton binding in UnitInstaller is what keeps it to one.
 */
#include "Game/Scripts/Gameplay/Units/PlayerFactory.h"

#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/PlayerHealthDisplay.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"

namespace Game::Scripts::Gameplay::Units {

PlayerFactory::PlayerFactory(Template<PlayerUnit> playerUnitTemplate, UnitsLifetimeController& unitsLifetimeController,
    Template<PlayerHealthDisplay> playerHealthDisplay, SceneObject& healthDisplayParent,
    const PlayerInitialStateConfig& playerInitialStateConfig)
    : _playerUnitTemplate(playerUnitTemplate)
    , _unitsLifetimeController(unitsLifetimeController)
    , _playerHealthDisplay(playerHealthDisplay)
    , _healthDisplayParent(healthDisplayParent)
    , _playerInitialStateConfig(playerInitialStateConfig)
{
}

PlayerUnit& PlayerFactory::Create()
{
    // Checked before anything is instantiated, so a failure leaves no half-made player in the
    // scene.
    if (!_playerInitialStateConfig.Weapon)
        throw std::invalid_argument("The initial state gives the player no weapon");

    PlayerUnit& player = _playerUnitTemplate.Instantiate(SpawnPosition);
    player.Health().SetDamageMultiplier("InitialState", _playerInitialStateConfig.MultiplyAllIncomingDamage);
    PlayerHealthDisplay& display = _playerHealthDisplay.Instantiate(_healthDisplayParent.Get());
    _unitsLifetimeController.AddUnit(player);
    player.Health().SetDisplay(display, false, false, 0);
    player.Attack().EquipWeapon(*_playerInitialStateConfig.Weapon);
    return player;
}

}
