#pragma once

#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnitConfig.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

namespace Game::Scripts::Gameplay {
class PlayerInitialStateConfig;
}
namespace Game::Scripts::Utils::UserInterface {
class UIBar;
}

namespace Game::Scripts::Gameplay::Units {

class UnitsLifetimeController;

/// Makes every enemy, from one pooled template, and shows the markers that announce them.
class EnemyFactory final : public Owner {
public:
    EnemyFactory(Template<EnemyUnit> enemyUnitTemplate, UnitsLifetimeController& unitsLifetimeController,
        Template<UIBar> healthDisplayTemplate, Template<> notificationTemplate, IGameTimeProvider& gameTimeProvider,
        const PlayerInitialStateConfig& playerInitialStateConfig);

    /// The enemy is in play, with its behaviour on and no targets yet.
    EnemyUnit& Create(const EnemyUnitConfig& enemyUnitConfig, Vec3 position, bool spawnHealthView);
    /// Completes when the marker has gone. With `ignoreMainLoop` its time also runs while the game is paused.
    Task<> CreateEnemySpawnNotification(Vec3 position, bool ignoreMainLoop);

private:
    UnitsLifetimeController& _unitsLifetimeController;
    Template<UIBar> _healthDisplayTemplate;
    ParentedTemplatePool<> _notifications;
    IGameTimeProvider& _gameTimeProvider;
    const PlayerInitialStateConfig& _playerInitialStateConfig;
    ParentedTemplatePool<EnemyUnit> _enemyPool;
};

}
