#pragma once

#include "Tools/Playtest/Bots/Steering.h"
#include "Tools/Playtest/Bots/Wayfinder.h"

namespace Playtest {

/// Goes after chests and coins.
class Looter {
public:
    Looter(const GameView& game, Wayfinder& way);

    std::optional<Wish> OpenChest();
    /// Heads for the richest patch that is near and not guarded.
    std::optional<Wish> CollectCoins(const Surroundings& seen, float delta);

private:
    const Component* ChooseCoin(const Surroundings& seen);

    const GameView& _game;
    Wayfinder& _way;
    bool _isBackingOff = false; ///< From a chest that he touched too early.
    Ref<const Component> _coin;
    float _timeOnCoin = 0;
    std::vector<Ref<const Component>> _abandonedCoins;
};

}
