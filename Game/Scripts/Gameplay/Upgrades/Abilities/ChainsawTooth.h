#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/TriggerDamageDealer.h"

#include <vector>

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// One blade of the chainsaw.
class ChainsawTooth final : public TriggerDamageDealer {
public:
    void Describe(Fields& fields) override;

    /// Dissolves the blade below 1; its sparks fly above a half.
    void SetAlpha(float alpha);

private:
    std::vector<Ref<MeshRenderer>> _ditherRenderers;
    std::vector<Ref<ParticleSystem>> _particles;
};

}
