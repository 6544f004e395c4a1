#pragma once

#include "Tools/Playtest/Bots/Steering.h"
#include "Tools/Playtest/Bots/Wayfinder.h"

namespace Playtest {

/// Goes after chests and coins, and gives up on those that take too long.
class Looter {
public:
    Looter(const GameView& game, Wayfinder& way);

    std::optional<Wish> OpenChest(float delta);
    /// Heads for the richest patch that is near and not guarded.
    std::optional<Wish> CollectCoins(const Surroundings& seen, float delta);

private:
    struct Pursuit {
        /// Starts again from 0 for another prize.
        void Follow(const Component* newPrize, float delta);

        Ref<const Component> prize;
        float seconds = 0;
    };

    const AbilityOfferPickup* ChooseChest();
    const Component* ChooseCoin(const Surroundings& seen);
    void Abandon(const Component& prize);
    bool IsAbandoned(const Component& prize) const;

    const GameView& _game;
    Wayfinder& _way;
    bool _isBackingOff = false; ///< From a chest that he touched too early.
    Pursuit _chest;
    Pursuit _coin;
    std::vector<Ref<const Component>> _abandoned;
};

}
