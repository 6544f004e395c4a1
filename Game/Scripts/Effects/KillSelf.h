#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Effects {

/// Destroys its object once a delay of game time has passed.
class KillSelf final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    IGameTimeProvider* _gameTimeProvider = nullptr;
    float _delay = 0;
    float _spawnTime = 0;
};

}
