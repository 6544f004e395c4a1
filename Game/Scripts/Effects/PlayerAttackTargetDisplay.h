#pragma once

#include "Game/Scripts/Effects/CircleRenderer.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {

/// The ring under the enemy that the player is attacking.
class PlayerAttackTargetDisplay final : public CircleRenderer { };

}
