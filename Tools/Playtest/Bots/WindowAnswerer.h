#pragma once

#include "Engine/Math/Random.h"
#include "Tools/Playtest/Bots/Hands.h"
#include "Tools/Playtest/Play/GameView.h"

namespace Playtest {

/// Reads whatever window is open, for about as long as a player would, and answers it. It watches an ad to continue
/// and for an ability that is offered for one, but not to reroll or to take all cards.
class WindowAnswerer {
public:
    WindowAnswerer(const GameView& game, Hands& hands, RandomGenerator& random, bool mayStartNewGame);

    /// In each frame in which a window is open.
    void Act(float delta);

private:
    /// False when there is nothing to press yet.
    bool TryAnswer();
    bool TryTakeUpgrade();
    bool TryTakeAbility();
    bool TryAnswerLosePanel();
    /// Of the shown cards, with a little whim.
    template <class Card, class Worth>
    bool TryTakeBest(const std::vector<Ref<Card>>& cards, Worth worthOf);

    const GameView& _game;
    Hands& _hands;
    RandomGenerator& _random;
    bool _mayStartNewGame;
    float _untilNextTry = 0;
};

}
