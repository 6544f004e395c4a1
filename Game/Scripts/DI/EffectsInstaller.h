/*
 * Declares an installer whose described fields are the sources that its bindings create their
 * objects from.
 */
#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Ui/Text.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/ParentedTemplatePool.h"

namespace Game::Scripts::Effects {
class CritParticleSpawner;
}

namespace Game::Scripts::Sounds {
class AudioListenerMovement;
}

namespace Game::Scripts::DI {

/// Binds the gameplay scene's crit bursts, audio listener and damage numbers.
class EffectsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Template<CritParticleSpawner> _critParticleSpawner;
    Template<AudioListenerMovement> _audioListenerMovement;
    // A pool and not a single template, because DamageNumbers is given the pool itself instead of
    // one finished text.
    ParentedTemplatePool<Text> _damageNumbersPool;
};

}
