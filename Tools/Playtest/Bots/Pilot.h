#pragma once

#include "Tools/Playtest/Bots/Errands.h"
#include "Tools/Playtest/Bots/Hands.h"
#include "Tools/Playtest/Bots/Hunter.h"
#include "Tools/Playtest/Bots/Looter.h"

namespace Playtest {

/// Walks the survivor about. A few times a second it looks round, settles on what matters most and steers for it;
/// in between it holds its course, which stands for a player's reaction time.
class Pilot {
public:
    /// One that does not fight runs the errands and otherwise stands still.
    Pilot(const GameView& game, Hands& hands, bool fights);

    /// In each frame in which the player has control.
    void Act(float delta);

private:
    Wish ChooseWish(const Surroundings& seen, float delta);
    /// What is left to do after a fight: stragglers, chests and coins.
    std::optional<Wish> TidyUp(const Surroundings& seen, float delta);

    const GameView& _game;
    Hands& _hands;
    bool _fights;
    Wayfinder _way;
    Errands _errands;
    Looter _looter;
    Hunter _hunter;
    float _sinceDecision = 0;
    float _sinceFight = 0;
};

}
