#include "Game/Scripts/Gameplay/Units/Components/GoblinModel.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Game::Scripts::Gameplay::Units::Components {

void GoblinModel::Describe(Fields& fields)
{
    EnemyModel::Describe(fields);
    fields.Required("vacuumParticles", VacuumParticles);
}

}
