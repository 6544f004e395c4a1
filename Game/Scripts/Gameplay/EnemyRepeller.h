#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units {
class UnitsLifetimeController;
}

namespace Game::Scripts::Gameplay {

class IGameTimeProvider;

/// For a moment of game time, drives every enemy near it outwards, to give the player room.
class EnemyRepeller final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    void Repel(float deltaTime);

    IGameTimeProvider* _gameTimeProvider = nullptr;
    UnitsLifetimeController* _unitsLifetimeController = nullptr;
    float _radius = 0;
    float _speed = 0;    ///< Units a second.
    float _duration = 0; ///< Seconds of game time; counts down.
};

}
