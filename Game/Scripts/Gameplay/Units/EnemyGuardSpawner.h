#pragma once

#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Gameplay/Units/EnemyLife.h"

#include <vector>

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units {

class EnemyFactory;
class EnemyUnitConfig;

/// Releases one group of enemies, without a target, once a delay of game time has passed.
///
///     EnemyGuardSpawner: {enemyConfig: Configs/Enemies/WalkerA, maxEnemies: 3, delay: 1, spawnRadius: 2.5}
class EnemyGuardSpawner final : public Component, public IWireShapes {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDisable() override;
    void DrawWireShapes(WireShapes& shapes) const override;

    void UpdateSpawner(float deltaTime);
    Vec3 DrawSpawnPoint() const;

    int _maxEnemies = 0;
    const EnemyUnitConfig* _enemyConfig = nullptr;
    float _delay = 0;
    float _spawnRadius = 2.5f;

    IGameTimeProvider* _gameTimeProvider = nullptr;
    EnemyFactory* _factory = nullptr;

    std::vector<EnemyLife> _spawnedEnemies;
    bool _spawned = false;
    float _timer = 0;
};

}
