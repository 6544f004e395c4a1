/*
 * Adds one required particle system to the base model's settings, which are read first.
 */
#include "Game/Scripts/Gameplay/Units/Components/GoblinModel.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Gameplay::Units::Components {

void GoblinModel::Describe(Fields& fields)
{
    EnemyModel::Describe(fields);
    fields.Required("vacuumParticles", VacuumParticles);
}

}
