/*
 * Moves a drone after its unit and lets it shoot at enemies in range. On each update it looks for
 * the closest enemy, flies on, and then either aims and perhaps fires, or turns towards where it
 * is going. Following goes on during a fight; just the facing changes hands.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/DroneBuddy.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/EnemySearch.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float FollowSmoothTime = 1;
constexpr float BobAmplitude = 0.25f;
constexpr float ArrivalDistance = 0.01f;
constexpr float MinAimDistance = 0.1f;
// Compared with a dot product; for a level direction, 0.8 allows about 37 degrees off the aim.
constexpr float MinAimAlignment = 0.8f;

// Degrees a second.
constexpr float AimTurnSpeed = 480;
constexpr float MinIdleTurnSpeed = 30;
constexpr float MaxIdleTurnSpeed = 180;
constexpr float FullIdleTurnAngle = 45; ///< Degrees off course at which it turns fastest.

}

void DroneBuddy::Describe(Fields& fields)
{
    fields.Inject(_unitsLifetimeController);
    fields.Inject(_soundPlayer);
    fields.Required("projectileTemplate", _projectileTemplate);
    fields.Data("attackInterval", _attackInterval);
    fields.Data("attackDistance", _attackDistance);
    fields.Required("shootingPoint", _shootingPoint);
    fields.Required("onShootParticles", _onShootParticles);
    fields.Key("shootSound", _shootSound, "sound");
}

void DroneBuddy::SetTargetToFollow(Unit& unit, Vec3 followOffset)
{
    _followTarget = unit;
    _followOffset = followOffset;
}

void DroneBuddy::UpdateDrone(float deltaTime)
{
    _timeSinceSpawn += deltaTime;
    // The range is measured from the drone, not from the unit it follows.
    const Unit* enemy = FindClosestEnemy(*_unitsLifetimeController, Position(), _attackDistance);
    const Vec3 followPoint = _followTarget->Position() + _followOffset;
    Fly(followPoint);
    if (enemy)
        Engage(*enemy, deltaTime);
    else
        FaceTheWay(followPoint, deltaTime);
}

void DroneBuddy::Fly(Vec3 followPoint)
{
    Vec3 position =
        SmoothDamp(Flatten(Position()), Flatten(followPoint), _posVelocity, FollowSmoothTime, Time::Delta());
    // Replaces the height altogether, so that of the follow point has no effect. The sine swings
    // the drone between 0 and 0.5 once every 2 seconds.
    position.y = (std::sin(Time::Now() * Pi) + 1) * BobAmplitude;
    Object().SetPosition(position);
}

void DroneBuddy::Engage(const Unit& enemy, float deltaTime)
{
    const Vec3 toEnemy = enemy.Position() - _shootingPoint->Position();
    const Vec3 direction = Normalized(toEnemy);
    // Very close to the shooting point the direction is too unsteady to turn by, so the drone
    // keeps its rotation.
    if (Length(toEnemy) > MinAimDistance)
        Object().SetRotation(RotateTowards(Rotation(), LookRotation(Flatten(direction)), AimTurnSpeed * deltaTime));
    // Both times start at 0, so the first shot also waits a full interval.
    if (_timeSinceSpawn > _lastTimeShot + _attackInterval && glm::dot(Flatten(direction), Forward()) > MinAimAlignment)
        Shoot(direction);
}

void DroneBuddy::Shoot(Vec3 direction)
{
    _soundPlayer->PlaySound(_shootSound, Position(), 1, ESoundSource::Gameplay);
    _onShootParticles->Play();
    // The shot takes the unflattened direction and can go up or down, while the drone itself turns
    // on the level.
    _damageDealer->HandTo(_projectileTemplate.Instantiate(_shootingPoint->Position(), LookRotation(direction)));
    _lastTimeShot = _timeSinceSpawn;
}

void DroneBuddy::FaceTheWay(Vec3 followPoint, float deltaTime)
{
    const Vec3 way = Flatten(followPoint - Position());
    // At the follow point there is no way left to face, and the last heading stays.
    if (Length(way) <= ArrivalDistance)
        return;
    const Quat heading = LookRotation(way);
    // At 22.5 degrees off, urgency is 0.5 and the drone turns at 105 degrees a second; from 45
    // degrees on it turns at the full 180.
    const float urgency = Clamp01(Angle(Rotation(), heading) / FullIdleTurnAngle);
    Object().SetRotation(
        RotateTowards(Rotation(), heading, Lerp(MinIdleTurnSpeed, MaxIdleTurnSpeed, urgency) * deltaTime));
}

}
