/*
 * Declares the factory that holds what is needed to build the player until Create is called. It
 * keeps plain references, so the controller and the config must outlive it.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay {
class PlayerInitialStateConfig;
}
namespace Game::Scripts::Gameplay::Units::Components::Healths {
class PlayerHealthDisplay;
}

namespace Game::Scripts::Gameplay::Units {

class PlayerUnit;
class UnitsLifetimeController;

/// Creates, registers and arms the scene's one player.
class PlayerFactory {
public:
    static constexpr Vec3 SpawnPosition{-13, 0, 8.33f};

    // Only stores its arguments; no scene object is made here.
    PlayerFactory(Template<PlayerUnit> playerUnitTemplate, UnitsLifetimeController& unitsLifetimeController,
        Template<PlayerHealthDisplay> playerHealthDisplay, SceneObject& healthDisplayParent,
        const PlayerInitialStateConfig& playerInitialStateConfig);

    // Throws std::invalid_argument if the initial state has no weapon. Each call makes and
    // registers a new unit.
    PlayerUnit& Create();

private:
    Template<PlayerUnit> _playerUnitTemplate;
    UnitsLifetimeController& _unitsLifetimeController;
    Template<PlayerHealthDisplay> _playerHealthDisplay;
    Ref<SceneObject> _healthDisplayParent;
    const PlayerInitialStateConfig& _playerInitialStateConfig;
};

}
