#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Scripts::Effects {

/// Emits single particles of one system wherever it is asked to.
class ParticleSpawner : public Component {
public:
    void Describe(Fields& fields) override;

    void Spawn(Vec3 position);

private:
    Ref<ParticleSystem> _particleSystem;
};

}
