/*
 * Fires at the closest enemy in range, with a pause between attempts and a longer one when the
 * chamber is empty. It has no update of its own here: its owner calls UpdateTurret, and Fired
 * tells listeners the direction of each shot.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Turret.h"

#include "Game/Scripts/Gameplay/Units/Unit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/EnemySearch.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void Turret::Describe(Fields& fields)
{
    fields.Inject(_unitsLifetimeController);
    fields.Required("projectileTemplate", _projectileTemplate);
    fields.Data("attackInterval", _attackInterval);
    fields.Data("attackDistance", _attackDistance);
    fields.Data("reloadTime", _reloadTime);
    fields.Data("bulletsInChamber", _bulletsInChamber);
    fields.Required("shootingPoint", _shootingPoint);
    // A chamber of 0 would be refilled to 0, and the next shot would take the count past the value
    // that triggers a reload.
    fields.Check(_bulletsInChamber > 0, "bulletsInChamber", "at least 1");
}

void Turret::UpdateTurret(float deltaTime)
{
    _timeSinceSpawn += deltaTime;
    if (_timeSinceSpawn < _lastTimeShot + _attackInterval)
        return;
    if (_currentBullets == 0) {
        // Both waits start at the same moment, so they overlap: with 0.5 and 2 the next shot may
        // come after 2 s, not 2.5.
        if (_timeSinceSpawn < _lastTimeShot + _reloadTime)
            return;
        _currentBullets = _bulletsInChamber;
    }

    if (const Unit* enemy = FindClosestEnemy(*_unitsLifetimeController, Position(), _attackDistance)) {
        const Vec3 direction = Normalized(enemy->Position() - _shootingPoint->Position());
        _projectileTemplate.Instantiate(_shootingPoint->Position(), LookRotation(direction));
        --_currentBullets;
        Fired.Raise(direction);
    }
    // Also set when no enemy was found, so the search runs once per attack interval and not on
    // every update.
    _lastTimeShot = _timeSinceSpawn;
}

}
