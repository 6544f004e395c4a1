#pragma once

#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"

namespace Game::Scripts::Gameplay::Units::Components {

/// The model of an enemy that swallows coins.
class GoblinModel final : public EnemyModel {
public:
    void Describe(Fields& fields) override;

    /// Coins are pulled towards its object.
    Ref<ParticleSystem> VacuumParticles;
};

}
