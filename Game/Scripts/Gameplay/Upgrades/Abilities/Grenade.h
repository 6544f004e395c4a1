#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ParabolicProjectile.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// What the grenade ability lobs.
class Grenade final : public ParabolicProjectile { };

}
