#pragma once

#include "Tools/Playtest/Bots/Steering.h"
#include "Tools/Playtest/Bots/Wayfinder.h"

namespace Playtest {

/// Knows what each act asks of the player: what to mine, fetch and carry, and where to go.
class Errands {
public:
    Errands(const GameView& game, Wayfinder& way);

    /// A weapon that lies within reach; it is worth fetching in the middle of a fight.
    std::optional<Wish> FetchWeapon();
    /// The next step of the act; none while it asks only for a fight, or for patience.
    std::optional<Wish> Next(float delta);

private:
    std::optional<Wish> GatherScrap(float delta);
    Wish Mine(const BreakableItem& pile, float delta);
    std::optional<Wish> FetchCarPart(const GrabItem* part);
    std::optional<Wish> EnterArena();
    Wish GoToCar();
    /// Walks there and stands.
    Wish StandOn(Vec3 place);

    const GameView& _game;
    Wayfinder& _way;
    float _timeAtPile = 0; ///< Without mining it.
};

}
