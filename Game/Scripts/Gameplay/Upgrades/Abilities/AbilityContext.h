#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::LevelGoals {
class FixAnObjectGoal;
}
namespace Game::Scripts::Gameplay::Units {
class PlayerUnit;
class UnitsLifetimeController;
}
namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class CustomDamageDealer;
}
namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// What an ability may use. The delta and the combat flag are written before every update.
struct AbilityContext {
    Ref<PlayerUnit> Player; ///< Already gone when the abilities of a closing scene are deactivated.
    Ref<FixAnObjectGoal> Goal;
    Units::UnitsLifetimeController& UnitsLifetimeController;
    ISoundPlayer& SoundPlayer;
    CustomDamageDealer& DamageDealer;
    float DeltaTime = 0;
    bool IsActiveCombat = false;
};

}
