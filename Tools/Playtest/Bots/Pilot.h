#pragma once

#include "Tools/Playtest/Bots/Attention.h"
#include "Tools/Playtest/Bots/Errands.h"
#include "Tools/Playtest/Bots/Hands.h"
#include "Tools/Playtest/Bots/Hunter.h"
#include "Tools/Playtest/Bots/Looter.h"

namespace Playtest {

/// Walks the survivor about. At each look round it settles on what matters most and steers for it; in between it
/// holds its course.
class Pilot {
public:
    /// One that does not fight runs the errands and otherwise stands still.
    Pilot(const GameView& game, Hands& hands, RandomGenerator& random, bool fights);

    /// In each frame in which the player has control.
    void Act(float delta);

private:
    Wish ChooseWish(const Surroundings& seen, float delta);
    /// He stands through a fight, but does go to look for an enemy that will not come.
    Wish ChooseIdleWish(const Surroundings& seen, float delta);
    /// What is left to do after a fight: stragglers, chests and coins.
    std::optional<Wish> TidyUp(const Surroundings& seen, float delta);
    /// A factor on the pull of a wish. It grows while caution keeps him in one place.
    float Impatience(const Wish& wish, float delta);

    const GameView& _game;
    Hands& _hands;
    bool _fights;
    Attention _attention;
    Wayfinder _way;
    Errands _errands;
    Looter _looter;
    Hunter _hunter;
    float _sinceDecision = 0;
    float _decisionInterval = 0;
    Vec3 _dawdlingPlace;
    float _dawdlingTime = 0;
    float _gleaningTime = 0; ///< Spent on coins since the last fight.
    std::size_t _enemyCount = 0;
    float _lullTime = 0; ///< Since an enemy last came or went.
};

}
