/*
 * Passes each requested position on to one particle system, a required field, which emits there.
 */
#include "Game/Scripts/Effects/ParticleSpawner.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Effects {

void ParticleSpawner::Describe(Fields& fields)
{
    fields.Required("particleSystem", _particleSystem);
}

void ParticleSpawner::Spawn(Vec3 position)
{
    _particleSystem->Emit(position);
}

}
