#pragma once

#include "Tools/Playtest/Bots/Steering.h"
#include "Tools/Playtest/Bots/Wayfinder.h"

namespace Playtest {

/// Keeps the gun busy: circles what is in range, and walks up to what is not.
class Hunter {
public:
    Hunter(const GameView& game, Wayfinder& way);

    /// Goes for the boss, or else the nearest enemy that can be reached. None when there is nobody.
    std::optional<Wish> Fight(const Surroundings& seen);

private:
    const EnemyUnit* ChooseQuarry();
    bool HasClearShot(const EnemyUnit& enemy) const;
    Vec3 Circle(const Surroundings& seen, Vec3 center);

    const GameView& _game;
    Wayfinder& _way;
    float _circlingSide = 1; ///< 1 or -1.
};

}
