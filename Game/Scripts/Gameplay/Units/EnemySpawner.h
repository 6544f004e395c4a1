#pragma once

#include "Engine/Async/Task.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/WaveInfo.h"

#include <vector>

namespace Game::Scripts::Gameplay::Units {

class EnemyFactory;
class UnitsLifetimeController;

/// Brings enemies into the map behind a marker, singly or in waves, and keeps track of the current wave.
/// A zone is an index into Map::Parts; one outside it throws. Configs outlive every flow, so flows take them by
/// reference.
class EnemySpawner final : public Owner {
public:
    EnemySpawner(PlayerUnit& playerUnit, Map& map, EnemyFactory& enemyFactory, IGameTimeProvider& gameTimeProvider,
        UnitsLifetimeController& unitsLifetimeController);

    /// Completes when every part has finished spawning.
    Task<> SpawnWave(const WaveInfo& wave, int zoneId, CancellationToken token);
    Task<> SpawnWavePart(WavePartInfo wavePart, CancellationToken token);
    Task<EnemyLife> SpawnUnitInZone(const EnemyUnitConfig& config, int zone, bool giveTarget, CancellationToken token);
    Task<EnemyLife> SpawnUnit(
        const EnemyUnitConfig& config, Vec3 position, std::vector<Ref<Unit>> targets, CancellationToken token);
    /// A slow trickle of enemies without a target, `maxEnemies` in all. It lasts until cancelled.
    Task<> AutomaticSpawn(int zone, int maxEnemies, const EnemyUnitConfig& config, CancellationToken token);

    /// A point on the ground that is clear of walls and props.
    Vec3 GetRandomPointInZone(int zone) const;

    bool AnyAliveEnemiesInWave();
    /// Takes the current wave's enemies out of play without a death.
    void ClearAliveWaveEnemies();

private:
    Ref<PlayerUnit> _playerUnit;
    Ref<Map> _map;
    EnemyFactory& _enemyFactory;
    int _zoneToSpawnWaveIn = 0;
    IGameTimeProvider& _gameTimeProvider;
    std::vector<EnemyLife> _aliveEnemies;
    UnitsLifetimeController& _unitsLifetimeController;
};

}
