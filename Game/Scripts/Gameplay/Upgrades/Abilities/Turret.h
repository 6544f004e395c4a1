#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {
class UnitsLifetimeController;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// A fixed gun that fires bursts at the nearest enemy, in any direction. Its bullets get no damage dealer.
class Turret final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateTurret(float deltaTime);

    /// Raised with the direction of each shot.
    Event<Vec3> Fired;

private:
    UnitsLifetimeController* _unitsLifetimeController = nullptr;
    Template<> _projectileTemplate;
    float _attackInterval = 0.3f;
    float _attackDistance = 20;
    float _reloadTime = 4;
    int _bulletsInChamber = 5;
    Ref<SceneObject> _shootingPoint;

    float _lastTimeShot = 0; ///< Or looked for a target.
    float _timeSinceSpawn = 0;
    int _currentBullets = 0;
};

}
