#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/TriggerDamageDealer.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// One orb of the fire belt. It burns, and is seen, while the component is enabled.
class Firebelt final : public TriggerDamageDealer {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ParticleSystem> _particles;
    ConfiguredEvent _onIgnite;
    ConfiguredEvent _onGoOut;
};

}
