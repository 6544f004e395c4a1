#pragma once

#include "Engine/Math/Random.h"
#include "Tools/Playtest/Bots/Surroundings.h"

namespace Playtest {

/// The limits of a good human, so that a game balanced for the bot is fair to people. He looks a few times a second,
/// now and then not for a while, acts on the dangers of the look before, and misjudges them a little.
class Attention {
public:
    Attention(const GameView& game, RandomGenerator& random);

    /// Seconds to the next look.
    float NextInterval();
    Surroundings Look();

private:
    Vec3 Misjudgement();

    const GameView& _game;
    RandomGenerator& _random;
    std::vector<Foe> _lastFoes;
    std::vector<Hazard> _lastHazards;
};

}
