/*
 * Moves a blade round a pivot by computing its place afresh on each tick from the time since
 * spawn, so a moving pivot carries the blade along. Trigger contacts damage enemies only, through
 * the dealer.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Boomerang.h"

#include "Engine/Physics/Collider.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

void Boomerang::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Required("rotateAroundCharacterFrequency", _rotateAroundCharacterFrequency);
    fields.Data("spinFrequency", _spinFrequency);
    fields.Required("maxDistance", _maxDistance);
    fields.Required("lifetime", _lifetime);
    fields.Required("damage", _damage);
    // Tick divides by the lifetime, so 0 must not get through.
    fields.Check(_lifetime > 0, "lifetime", "a time above 0");
}

void Boomerang::Start()
{
    _spawnPosition = Position();
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &Boomerang::Tick);
}

void Boomerang::Tick(float deltaTime)
{
    _timeSinceSpawn += deltaTime;
    const Vec3 pivot = _dynamicPivot ? _dynamicPivot->Position() : _spawnPosition;
    const float angle = _timeSinceSpawn * _rotateAroundCharacterFrequency;
    // A triangle wave: 0 at the start, _maxDistance at half the lifetime, 0 again at the end. With
    // a lifetime of 4 and a distance of 6, the radius is 3 at 1 s, 6 at 2 s and 3 at 3 s.
    const float radius = _maxDistance * (1 - std::abs(std::fmod(2 * _timeSinceSpawn / _lifetime, 2.0f) - 1));
    Object().SetPosition(pivot + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    Object().SetRotation(Rotation() * Yaw(_spinFrequency * deltaTime));
    if (_timeSinceSpawn > _lifetime)
        Object().Destroy();
}

void Boomerang::OnTriggerEnter(Collider& other)
{
    if (const auto* enemy = other.GetComponent<EnemyUnit>())
        _damageDealer->DealDamage(enemy->Health(), _damage, EDamageType::Regular);
}

}
