#include "Tools/Playtest/Bots/Pilot.h"

#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"

namespace Playtest {

namespace {

// Seconds.
constexpr float DecisionInterval = 0.145f;
constexpr float TidyingTime = 25; ///< The most that he spends on leftovers after a fight.

constexpr float PursuerDistance = 6;

}

Pilot::Pilot(const GameView& game, Hands& hands, bool fights)
    : _game(game)
    , _hands(hands)
    , _fights(fights)
    , _way(game.player)
    , _errands(game, _way)
    , _looter(game, _way)
    , _hunter(game, _way)
{
}

void Pilot::Act(float delta)
{
    _sinceFight = PlayerAbilityUser::IsActiveCombat ? 0 : _sinceFight + delta;
    _sinceDecision += delta;
    if (_sinceDecision < DecisionInterval)
        return;
    const float elapsed = std::exchange(_sinceDecision, 0);

    // The game drops the joystick now and then, and only a new touch picks it up.
    if (_hands.IsSteering() && _game.input.Movement() == Vec2(0))
        _hands.LetGo();

    Surroundings seen = Surroundings::Of(_game);
    const Wish wish = _fights ? ChooseWish(seen, elapsed) : _errands.Next(elapsed).value_or(Wish());
    if (!_fights) {
        seen.foes.clear();
        seen.hazards.clear();
    }
    const Vec2 movement = Normalized(_game.input.Movement());
    _hands.Steer(Steering(seen).Choose(_hands.Headings(), wish, {movement.x, 0, movement.y}));
}

Wish Pilot::ChooseWish(const Surroundings& seen, float delta)
{
    std::optional<Wish> wish;
    if (PlayerAbilityUser::IsActiveCombat) {
        wish = _errands.FetchWeapon();
        if (!wish)
            wish = _looter.OpenChest();
        if (!wish)
            wish = _looter.CollectCoins(seen, delta);
    } else {
        if (!_game.player.Grabber().IsHolding())
            wish = TidyUp(seen, delta);
        if (!wish)
            wish = _errands.Next(delta);
    }
    return wish ? *wish : _hunter.Fight(seen).value_or(Wish());
}

std::optional<Wish> Pilot::TidyUp(const Surroundings& seen, float delta)
{
    const bool isPursued = std::ranges::any_of(
        seen.foes, [&](const Foe& foe) { return foe.speed > 0 && _way.DistanceTo(foe.position) < PursuerDistance; });
    std::optional<Wish> wish = isPursued ? _hunter.Fight(seen) : std::nullopt;
    if (!wish)
        wish = _looter.OpenChest();
    if (!wish && _sinceFight < TidyingTime)
        wish = _looter.CollectCoins(seen, delta);
    return wish;
}

}
