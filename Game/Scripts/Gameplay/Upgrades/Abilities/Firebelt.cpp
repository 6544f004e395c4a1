/*
 * Ties an orb's particles and its two configured events to the component being switched on and
 * off.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Firebelt.h"

#include "Engine/Particles/ParticleSystem.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void Firebelt::Describe(Fields& fields)
{
    TriggerDamageDealer::Describe(fields);
    fields.Required("particles", _particles);
    fields.Data("onIgnite", _onIgnite);
    fields.Data("onGoOut", _onGoOut);
}

void Firebelt::OnEnable()
{
    _particles->Play();
    _onIgnite.Invoke();
}

void Firebelt::OnDisable()
{
    // The particles may already be gone here; the event is raised either way.
    if (_particles)
        _particles->Stop();
    _onGoOut.Invoke();
}

}
