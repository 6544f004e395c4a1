/*
 * Gives the bot a late and slightly wrong picture of the dangers around him. Each look reads the
 * current surroundings, but trades their foes and hazards for those of the look before and shifts
 * each by a random error. Everything else in the picture is current.
 */
#include "Tools/Playtest/Bots/Attention.h"

namespace Playtest {

namespace {

// Seconds.
constexpr float Interval = 0.19f;
constexpr float LapseTime = 0.55f;

constexpr float LapseChance = 0.08f;
constexpr float MostMisjudged = 0.4f; ///< World units.

}

Attention::Attention(const GameView& game, RandomGenerator& random)
    : _game(game)
    , _random(random)
{
}

float Attention::NextInterval()
{
    return _random.Value() < LapseChance ? LapseTime : Interval;
}

Surroundings Attention::Look()
{
    Surroundings seen = Surroundings::Of(_game);
    // The swap also stores the new foes for next time, before any error is added, so errors do not
    // build up. The first look sees no foes or hazards.
    seen.foes.swap(_lastFoes);
    seen.hazards.swap(_lastHazards);
    for (Foe& foe : seen.foes)
        foe.position += Misjudgement();
    for (Hazard& hazard : seen.hazards) {
        // He allows for how far it has flown since.
        const Vec3 shift = Misjudgement() + hazard.velocity * Interval;
        // Both ends get the same shift, which keeps the hazard's length and direction.
        hazard.from += shift;
        hazard.to += shift;
    }
    return seen;
}

Vec3 Attention::Misjudgement()
{
    const Vec2 error = _random.InsideUnitCircle() * MostMisjudged;
    return {error.x, 0, error.y};
}

}
