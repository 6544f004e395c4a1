#pragma once

#include "Game/Scripts/Utils/UserInterface/UIBarWithDelay.h"

namespace Game::Scripts::Gameplay::LevelGoals {

/// The health bar of the final boss.
class BossHealthDisplay final : public UIBarWithDelay { };

}
