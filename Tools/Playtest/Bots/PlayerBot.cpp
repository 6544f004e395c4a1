/*
 * Chooses in each frame who has the controls: an open window comes first, then a cutscene to skip,
 * then a modal lock, and otherwise the pilot. The window answerer and the pilot are built anew by
 * BeginGame, which must precede Act. Both are given this bot's hands and random numbers, so they
 * must not outlive it.
 */
#include "Tools/Playtest/Bots/PlayerBot.h"

namespace Playtest {

namespace {

constexpr std::uint64_t SeedSalt = 0xb07; ///< Sets its numbers apart from the game's.

EControls ControlsFor(const PlayOptions& options)
{
    if (options.phone)
        return EControls::Touch;
    return options.seed % 2 == 1 ? EControls::Keyboard : EControls::Mouse;
}

}

PlayerBot::PlayerBot(const PlayOptions& options)
    : _fights(options.bot != EBot::Idle)
    , _skipsCutscenes(options.skipCutscenes)
    , _random(options.seed ^ SeedSalt)
    , _hands(ControlsFor(options))
{
}

void PlayerBot::BeginGame(const GameView& game, bool mayStartNewGame)
{
    _game = &game;
    _hands.LetGo();
    _windows.emplace(game, _hands, _random, mayStartNewGame);
    _pilot.emplace(game, _hands, _random, _fights);
}

void PlayerBot::Act(float delta)
{
    if (_game->Window() != EWindow::None)
        _windows->Act(delta);
    else if (_skipsCutscenes && _game->skipControl.Object().IsActive())
        HoldSkipControl();
    else if (_game->modalLock.IsInteracting())
        _hands.LetGo();
    else
        _pilot->Act(delta);
}

// Presses once and then keeps the pointer down, as a new press in each frame would break the hold.
// A pointer that is steering does not count as holding.
void PlayerBot::HoldSkipControl()
{
    // The whole screen takes the hold.
    if (!_hands.IsPressing() || _hands.IsSteering())
        _hands.Press(Hands::ScreenPoint({0.5f, 0.5f}));
}

}
