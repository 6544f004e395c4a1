/*
 * Advances each listed particle system on Update and then drops those that are gone, idle or
 * stepped by hand, while a flag in each system keeps it from being listed twice.
 */
#include "Engine/Particles/ParticleUpdater.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Particles/TrailRenderer.h"
#include "Engine/Scene/TypeRegistry.h"

namespace Engine {

void ParticleUpdater::Add(ParticleSystem& system)
{
    if (system._isListed || system._isSteppedByHand)
        return;
    system._isListed = true;
    _systems.emplace_back(system);
}

void ParticleUpdater::Update(float delta)
{
    for (const Ref<ParticleSystem>& system : _systems) {
        if (!system)
            continue;
        if (!system->_isSteppedByHand)
            system->Advance(delta);
        // Only marked here, because erasing inside the loop would upset its iteration.
        system->_isListed = !system->_isSteppedByHand && !system->IsIdle();
    }
    std::erase_if(_systems, [](const Ref<ParticleSystem>& system) { return !system || !system->_isListed; });
}

void RegisterParticleTypes(TypeRegistry& types)
{
    types.Add<ParticleSystem, TrailRenderer>();
}

}
