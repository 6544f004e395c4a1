#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// Marks, for designers, an object that stops projectiles.
class ProjectileObstacle final : public Component { };

}
