#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Effects {

/// Advances particle systems, and those below them, by game time, so that they freeze with the world.
class ParticleSystemGameTimeUpdater final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTick(float delta);

    IGameTimeProvider* _gameTimeProvider = nullptr;
    std::vector<Ref<ParticleSystem>> _particles;
};

}
