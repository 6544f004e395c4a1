/*
 * Decides where the survivor walks. Every so often Act takes a look round, asks the errands, the
 * looter and the hunter in order of priority for a wish, and has Steering turn it into a heading
 * for the hands. Calls in between only add up time, and the hands hold their course. The helpers
 * share one Wayfinder, so they measure ways alike.
 */
#include "Tools/Playtest/Bots/Pilot.h"

#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"

namespace Playtest {

namespace {

// Seconds.
constexpr float MostGleaningTime = 25;
constexpr float Patience = 2;
constexpr float StalemateTime = 60;

// World units.
constexpr float DawdlingRadius = 3;
constexpr float PursuerDistance = 6;

}

Pilot::Pilot(const GameView& game, Hands& hands, RandomGenerator& random, bool fights)
    : _game(game)
    , _hands(hands)
    , _fights(fights)
    , _attention(game, random)
    , _way(game.player)
    , _errands(game, _way)
    , _looter(game, _way)
    , _hunter(game, _way)
{
}

void Pilot::Act(float delta)
{
    _sinceDecision += delta;
    if (_sinceDecision < _decisionInterval)
        return;
    // The whole time since the last decision is passed on, not this frame's delta, so that the
    // timers further down count real seconds.
    const float elapsed = std::exchange(_sinceDecision, 0);
    _decisionInterval = _attention.NextInterval();

    // The game drops the joystick now and then, and only a new touch picks it up.
    if (_hands.IsSteering() && _game.input.Movement() == Vec2(0))
        _hands.LetGo();

    Surroundings seen = _attention.Look();
    Wish wish = _fights ? ChooseWish(seen, elapsed) : ChooseIdleWish(seen, elapsed);
    wish.pull *= Impatience(wish, elapsed);
    // The wish was chosen with the foes in view, but without them Steering finds no danger and no
    // pressure. Walls still block the way.
    if (!_fights) {
        seen.foes.clear();
        seen.hazards.clear();
    }
    const Vec2 movement = Normalized(_game.input.Movement());
    _hands.Steer(Steering(seen).Choose(_hands.Headings(), wish, {movement.x, 0, movement.y}));
}

float Pilot::Impatience(const Wish& wish, float delta)
{
    _dawdlingTime += delta;
    if (wish.direction == Vec3(0) || _way.DistanceTo(_dawdlingPlace) > DawdlingRadius) {
        _dawdlingPlace = _way.Position();
        _dawdlingTime = 0;
    }
    // The first 2 seconds change nothing. After 5 seconds within the radius the factor is 5 / 2 =
    // 2.5, so a pull of 1.2 becomes 3.
    return std::max(_dawdlingTime / Patience, 1.0f);
}

Wish Pilot::ChooseWish(const Surroundings& seen, float delta)
{
    std::optional<Wish> wish;
    if (PlayerAbilityUser::IsActiveCombat) {
        // Each fight renews the time allowed for coins after it.
        _gleaningTime = 0;
        wish = _errands.FetchWeapon();
        if (!wish)
            wish = _looter.OpenChest(delta);
        if (!wish)
            wish = _looter.CollectCoins(seen, delta);
    } else {
        // With something in his grip he goes straight on with the errands.
        if (!_game.player.Grabber().IsHolding())
            wish = TidyUp(seen, delta);
        if (!wish)
            wish = _errands.Next(delta);
    }
    return wish ? *wish : _hunter.Fight(seen).value_or(Wish());
}

Wish Pilot::ChooseIdleWish(const Surroundings& seen, float delta)
{
    const std::size_t enemyCount = _game.Enemies().size();
    // A change in the number of enemies restarts the count, so after a kill he stands back for
    // another StalemateTime.
    _lullTime = std::exchange(_enemyCount, enemyCount) == enemyCount ? _lullTime + delta : 0;
    const bool isStalemate = PlayerAbilityUser::IsActiveCombat && _lullTime > StalemateTime;
    return (isStalemate ? _hunter.Fight(seen) : _errands.Next(delta)).value_or(Wish());
}

std::optional<Wish> Pilot::TidyUp(const Surroundings& seen, float delta)
{
    // Foes that stand still do not pursue him, however near they are.
    const bool isPursued = std::ranges::any_of(
        seen.foes, [&](const Foe& foe) { return foe.speed > 0 && _way.DistanceTo(foe.position) < PursuerDistance; });
    std::optional<Wish> wish = isPursued ? _hunter.Fight(seen) : std::nullopt;
    if (!wish)
        wish = _looter.OpenChest(delta);
    // Only time with a coin to go for is charged. Once it is used up, coins no longer hold up the
    // errands.
    if (!wish && _gleaningTime < MostGleaningTime) {
        wish = _looter.CollectCoins(seen, delta);
        _gleaningTime += wish ? delta : 0;
    }
    return wish;
}

}
