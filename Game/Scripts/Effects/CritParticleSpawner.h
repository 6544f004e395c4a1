#pragma once

#include "Game/Scripts/Effects/ParticleSpawner.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {

/// The spawner of the burst that marks a critical hit.
class CritParticleSpawner final : public ParticleSpawner { };

}
