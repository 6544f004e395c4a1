/*
 * Registers three singletons through factories: two instantiate a template, and the third builds a
 * plain object from a pool and the camera provider.
 */
#include "Game/Scripts/DI/EffectsInstaller.h"

#include "Game/Scripts/Effects/CritParticleSpawner.h"
#include "Game/Scripts/Effects/DamageNumbers.h"
#include "Game/Scripts/Sounds/AudioListenerMovement.h"

namespace Game::Scripts::DI {

void EffectsInstaller::Describe(Fields& fields)
{
    fields.Required("critParticleSpawner", _critParticleSpawner);
    fields.Required("audioListenerMovement", _audioListenerMovement);
    fields.Required("damageNumbersPool", _damageNumbersPool);
}

void EffectsInstaller::InstallBindings(ContainerBuilder& builder)
{
    // The factories capture this installer, so it must be alive whenever one of them runs.
    builder.SingletonFrom([this](Container&) -> CritParticleSpawner& { return _critParticleSpawner.Instantiate(); });
    builder.SingletonFrom(
        [this](Container&) -> AudioListenerMovement& { return _audioListenerMovement.Instantiate(); });
    builder.SingletonFrom([this](Container& container) {
        // The container must have a binding for ICameraProvider by the time this runs.
        return std::make_unique<DamageNumbers>(_damageNumbersPool, container.Resolve<ICameraProvider>());
    });
}

}
