/*
 * Turns the head to face each shot of its turret, then invokes the configured event, so listeners
 * find the head already turned.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/TurretHead.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/Turret.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void TurretHead::Describe(Fields& fields)
{
    fields.Required("turret", _turret);
    fields.Data("onFired", _onFired);
}

void TurretHead::Awake()
{
    // From here on, OnFired runs whenever the turret raises Fired.
    _turret->Fired.Subscribe(*this, &TurretHead::OnFired);
}

void TurretHead::OnFired(Vec3 direction)
{
    Object().SetRotation(LookRotation(Flatten(direction)));
    _onFired.Invoke();
}

}
