/*
 * Steps the listed particle systems by the delta of each game loop tick. The subscription lasts
 * from OnEnable to OnDisable, so a disabled updater no longer advances them.
 */
#include "Game/Scripts/Effects/ParticleSystemGameTimeUpdater.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/IGameTimeProvider.h"

namespace Game::Scripts::Effects {

void ParticleSystemGameTimeUpdater::Describe(Fields& fields)
{
    fields.Inject(_gameTimeProvider);
    fields.Required("particles", _particles);
}

void ParticleSystemGameTimeUpdater::OnEnable()
{
    _gameTimeProvider->GameLoopTick.Subscribe(*this, &ParticleSystemGameTimeUpdater::OnTick);
}

void ParticleSystemGameTimeUpdater::OnDisable()
{
    _gameTimeProvider->GameLoopTick.Unsubscribe(*this);
}

void ParticleSystemGameTimeUpdater::OnTick(float delta)
{
    for (const Ref<ParticleSystem>& system : _particles) {
        // A reference in the list can be empty; the other systems still advance.
        if (system)
            system->Simulate(delta);
    }
}

}
