/*
 * Counts game time from Start and, once the delay has passed, makes all its enemies in a single
 * tick. It then disables itself, and OnDisable ends the tick subscription that Start made. Each
 * guard gets its own random point within the radius, moved if it cannot be walked to.
 */
#include "Game/Scripts/Gameplay/Units/EnemyGuardSpawner.h"

#include "Engine/Math/Random.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/Obstacles.h"

namespace Game::Scripts::Gameplay::Units {

void EnemyGuardSpawner::Describe(Fields& fields)
{
    fields.Required("maxEnemies", _maxEnemies);
    fields.Required("enemyConfig", _enemyConfig);
    fields.Data("delay", _delay);
    fields.Data("spawnRadius", _spawnRadius);
    fields.Check(_enemyConfig != nullptr, "enemyConfig", "an enemy config");
    fields.Inject(_gameTimeProvider);
    fields.Inject(_factory);
}

void EnemyGuardSpawner::Start()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &EnemyGuardSpawner::UpdateSpawner);
}

void EnemyGuardSpawner::OnDisable()
{
    _gameTimeProvider->GameLoopTick.Unsubscribe(*this);
}

void EnemyGuardSpawner::UpdateSpawner(float deltaTime)
{
    _timer += deltaTime;
    // The flag is set only when the delay is over, as the first test cuts the second short. With a
    // delay of 1, a timer at exactly 1 still waits, and any later tick finds the flag set and
    // returns.
    if (_timer <= _delay || std::exchange(_spawned, true))
        return;
    for (int i = 0; i < _maxEnemies; ++i) {
        EnemyUnit& enemy = _factory->Create(*_enemyConfig, DrawSpawnPoint(), true);
        enemy.SetTargets({});
        _spawnedEnemies.emplace_back(enemy);
    }
    SetEnabled(false);
}

Vec3 EnemyGuardSpawner::DrawSpawnPoint() const
{
    // A spawner may be cast next to a wall, and a guard in or behind it could never be reached.
    const Vec3 point = Position() + Flatten(Random().InsideUnitSphere()) * _spawnRadius;
    // A point behind a wall is given up for the spawner's own position. Either one then goes
    // through NearestWalkable, since the spawner itself may stand in something solid.
    return Obstacles::NearestWalkable(Obstacles::IsWayBlocked(Position(), point) ? Position() : point);
}

void EnemyGuardSpawner::DrawWireShapes(WireShapes& shapes) const
{
    shapes.Sphere(Position(), _spawnRadius);
}

}
