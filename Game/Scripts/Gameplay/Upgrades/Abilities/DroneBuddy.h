/*
 * Declares a follower that its owner steps through UpdateDrone. SetTargetToFollow must come before
 * the first step, which reads the target without a test. The damage dealer can be set at any time
 * and applies from the next shot.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"

#include <string>

namespace Engine {
class ParticleSystem;
}
namespace Game::Scripts::Gameplay::Units {
class Unit;
class UnitsLifetimeController;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// A drone that trails a unit, turns to the nearest enemy and fires once it faces it.
class DroneBuddy final : public Component, public ICustomDamageDealerReceiver {
public:
    void Describe(Fields& fields) override;

    /// The offset is in world axes.
    void SetTargetToFollow(Unit& unit, Vec3 followOffset);
    // The drone keeps a pointer and does not own the dealer, which must live as long as shots are
    // fired.
    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void UpdateDrone(float deltaTime);

private:
    void Fly(Vec3 followPoint);
    void Engage(const Unit& enemy, float deltaTime);
    void Shoot(Vec3 direction);
    void FaceTheWay(Vec3 followPoint, float deltaTime);

    UnitsLifetimeController* _unitsLifetimeController = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;
    Template<> _projectileTemplate;
    float _attackInterval = 1;
    float _attackDistance = 5;
    Ref<SceneObject> _shootingPoint;
    Ref<ParticleSystem> _onShootParticles;
    std::string _shootSound;

    // A reading of _timeSinceSpawn, which grows by the time passed to UpdateDrone.
    float _lastTimeShot = 0;
    Ref<Unit> _followTarget;
    Vec3 _followOffset;
    float _timeSinceSpawn = 0;
    // The smoothing's speed, carried from one frame to the next; resetting it would make the
    // flight jerk.
    Vec3 _posVelocity;
    // The empty dealer stands in until one is set, so Shoot needs no null test.
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
};

}
