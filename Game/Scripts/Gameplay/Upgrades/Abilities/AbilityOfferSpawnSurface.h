#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// Marks ground colliders. An ad chest is due only once a random probe of the open map has come down on one.
class AbilityOfferSpawnSurface final : public Component { };

}
