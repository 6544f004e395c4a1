/*
 * Turns waves and single requests into enemies, each announced by a marker. SpawnWave starts one
 * flow for each part, and these go through SpawnUnitInZone, which picks the point, to SpawnUnit,
 * which shows the marker, waits and has the factory make the enemy. The wave flows record each
 * enemy as an EnemyLife, so a dead or reused enemy drops out of the count. AutomaticSpawn uses the
 * same path but records nothing, so its enemies do not belong to the wave.
 */
#include "Game/Scripts/Gameplay/Units/EnemySpawner.h"

#include "Engine/Async/Wait.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Gameplay/GameTimeDelay.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Units/EnemyFactory.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Units/UnitsLifetimeController.h"
#include "Game/Scripts/Utils/Extensions/BoundsExtensions.h"

namespace Game::Scripts::Gameplay::Units {

namespace {
constexpr float MarkerLead = 0.35f; ///< Scaled seconds from the marker to the enemy.
constexpr float SpawnClearance = 0.5f;
constexpr int MaxDraws = 100;
constexpr float TrickleStart = 30;
constexpr float TrickleInterval = 10;
}

EnemySpawner::EnemySpawner(PlayerUnit& playerUnit, Map& map, EnemyFactory& enemyFactory,
    IGameTimeProvider& gameTimeProvider, UnitsLifetimeController& unitsLifetimeController)
    : _playerUnit(playerUnit)
    , _map(map)
    , _enemyFactory(enemyFactory)
    , _gameTimeProvider(gameTimeProvider)
    , _unitsLifetimeController(unitsLifetimeController)
{
}

Task<> EnemySpawner::SpawnWave(const WaveInfo& wave, int zoneId, CancellationToken token)
{
    // Enemies left from the wave before stay in play but are no longer counted or cleared.
    _aliveEnemies.clear();
    // The flows read this member anew for each enemy, so a second wave started before the first
    // has finished would redirect the rest of the first.
    _zoneToSpawnWaveIn = zoneId;
    std::vector<Task<>> parts;
    for (const WavePartInfo& part : wave.EnemiesInWave)
        parts.push_back(SpawnWavePart(part, token));
    co_await WhenAll(std::move(parts));
}

Task<> EnemySpawner::SpawnWavePart(WavePartInfo wavePart, CancellationToken token)
{
    co_await GameTimeDelay(_gameTimeProvider, wavePart.DelayBefore, token);
    for (int i = 0; i < wavePart.Amount; ++i) {
        const EnemyLife enemy = co_await SpawnUnitInZone(*wavePart.Enemy, _zoneToSpawnWaveIn, true, token);
        // An enemy counts only from here on, so the list can be empty while a wave is still
        // spawning. An empty list means the wave is beaten only after SpawnWave has completed.
        _aliveEnemies.push_back(enemy);
        co_await GameTimeDelay(_gameTimeProvider, wavePart.DelayBetween, token);
    }
}

Task<EnemyLife> EnemySpawner::SpawnUnitInZone(
    const EnemyUnitConfig& config, int zone, bool giveTarget, CancellationToken token)
{
    std::vector<Ref<Unit>> targets;
    if (giveTarget)
        targets.emplace_back(_playerUnit);
    co_return co_await SpawnUnit(config, GetRandomPointInZone(zone), std::move(targets), token);
}

Task<EnemyLife> EnemySpawner::SpawnUnit(
    const EnemyUnitConfig& config, Vec3 position, std::vector<Ref<Unit>> targets, CancellationToken token)
{
    // The marker outlasts the 0.35 seconds until the enemy appears, so it is not awaited. It does
    // not get the token either, so cancelling the spawn does not cut it short.
    _enemyFactory.CreateEnemySpawnNotification(position, false).Detach();
    co_await Delay(MarkerLead, token);
    EnemyUnit& enemy = _enemyFactory.Create(config, position, true);
    enemy.SetTargets(std::move(targets));
    co_return EnemyLife(enemy);
}

Task<> EnemySpawner::AutomaticSpawn(int zone, int maxEnemies, const EnemyUnitConfig& config, CancellationToken token)
{
    co_await GameTimeDelay(_gameTimeProvider, TrickleStart, token);
    for (int spawned = 0; !token.IsCancelled();) {
        // The limit counts enemies made, not enemies alive: deaths free no places, and once it is
        // reached the loop only waits for the token.
        if (spawned < maxEnemies) {
            co_await SpawnUnitInZone(config, zone, false, token);
            ++spawned;
        }
        co_await GameTimeDelay(_gameTimeProvider, TrickleInterval, token);
    }
}

Vec3 EnemySpawner::GetRandomPointInZone(int zone) const
{
    const Bounds& bounds = _map->Parts.at(static_cast<std::size_t>(zone))->Bounds;
    const LayerMask solids = LayerMask::Of({"Bounds", "Breakable", "Car"});
    Vec3 point;
    for (int draw = 0; draw < MaxDraws; ++draw) {
        point = Flatten(BoundsExtensions::RandomPointInside(bounds));
        if (!Service<PhysicsWorld>().CheckSphere(point, SpawnClearance, solids, ETriggerMode::Ignore))
            return point;
    }
    // After 100 blocked draws the last point is used, moved to walkable ground, so a crowded zone
    // cannot hold the game up.
    return Obstacles::NearestWalkable(point);
}

bool EnemySpawner::AnyAliveEnemiesInWave()
{
    // Ended lives are removed only here, which is why this query is not const.
    std::erase_if(_aliveEnemies, [](const EnemyLife& enemy) { return !enemy; });
    return !_aliveEnemies.empty();
}

void EnemySpawner::ClearAliveWaveEnemies()
{
    for (const EnemyLife& enemy : _aliveEnemies) {
        // Dereferencing an ended life throws, so each is tested first. The entries stay in the
        // list and turn false as their enemies leave play.
        if (enemy)
            _unitsLifetimeController.RemoveUnit(*enemy);
    }
}

}
