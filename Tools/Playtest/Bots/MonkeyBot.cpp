/*
 * Lets a PlayerBot play and breaks in on it with bursts of random pranks. Act runs one countdown,
 * which leads to the next burst while calm and to the next prank within a burst. The player acts
 * only between bursts, with hands of its own that are let go before the pranks begin. BeginGame
 * has to come before the first Act, which reads the view.
 */
#include "Tools/Playtest/Bots/MonkeyBot.h"

#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Playtest {

namespace {

constexpr std::uint64_t SeedSalt = 0x3a9e;

// Seconds.
constexpr float LongestCalm = 25;
constexpr float LongestGap = 0.3f; ///< Between the pranks of a burst.
constexpr float LongestHold = 1;
constexpr float LongestAbsence = 8;

constexpr int MostPranks = 9;
constexpr float WindowTemptation = 0.5f;
constexpr float ButtonShare = 0.75f;
constexpr int ShortestSide = 320;
constexpr int LongestSide = 1600;

constexpr std::array Keys{EKey::Escape, EKey::Space, EKey::Return, EKey::E, EKey::Digit1, EKey::Digit2, EKey::Digit3,
    EKey::W, EKey::LeftArrow, EKey::R, EKey::K, EKey::L, EKey::O, EKey::P};

}

MonkeyBot::MonkeyBot(const PlayOptions& options)
    : _player(options)
    , _random(options.seed ^ SeedSalt)
{
    // The player's own hands use finger 0, so these two need other ids.
    if (options.phone)
        _hands = {Hands(EControls::Touch, 1), Hands(EControls::Touch, 2)};
    else
        _hands = {Hands(EControls::Mouse)};
}

void MonkeyBot::BeginGame(const GameView& game, bool mayStartNewGame)
{
    _game = &game;
    _mayStartNewGame = mayStartNewGame;
    _player.BeginGame(game, mayStartNewGame);
}

void MonkeyBot::Act(float delta)
{
    const EWindow window = _game->Window();
    // The exchange runs during bursts too, so a window that changed in one does not count as news
    // afterwards.
    if (std::exchange(_lastWindow, window) != window && !_isInBurst && _random.Value() < WindowTemptation)
        _wait = _random.Range(0, LongestHold);
    _wait -= delta;

    // A stray tap must not begin a game that the run does not allow.
    const bool mustBehave = !_mayStartNewGame && (_game->Lose() || _game->Victory());
    // A burst normally outlasts its final prank until that prank's wait is over, but stops at once
    // when he must behave. BeginBurst leaves the wait spent, so the first prank follows in the
    // same call.
    if (_isInBurst && (mustBehave || (_wait <= 0 && _pranksLeft == 0)))
        EndBurst();
    else if (!_isInBurst && !mustBehave && _wait <= 0)
        BeginBurst();

    if (!_isInBurst) {
        _player.Act(delta);
    } else if (_wait <= 0) {
        using enum EPrank;
        // Repeats are weights: of 15 entries 4 are Tap, so it comes up 4 times in 15.
        constexpr std::array Pranks{
            Tap, Tap, Tap, Tap, DoubleTap, DoubleTap, DoubleTap, Hold, Drag, Drag, Key, Key, Key, Resize, Background};
        Service<Device>().SetInBackground(false);
        --_pranksLeft;
        // Set before Play, because Hold and Background replace it with a longer wait.
        _wait = _random.Range(0, LongestGap);
        Play(Pranks[_random.Index(Pranks.size())]);
    }
}

void MonkeyBot::BeginBurst()
{
    _player.LetGo();
    _isInBurst = true;
    _pranksLeft = _random.RangeInt(1, MostPranks + 1);
}

void MonkeyBot::EndBurst()
{
    // If Background was the last prank, no other follows to bring the game back.
    Service<Device>().SetInBackground(false);
    for (Hands& hands : _hands)
        hands.LetGo();
    _isInBurst = false;
    _wait = _random.Range(0, LongestCalm);
}

void MonkeyBot::Play(EPrank prank)
{
    // Hand and target are drawn for each prank, even those that use neither. Drawing them only
    // where needed would change what a seed plays.
    Hands& hands = AnyHand();
    const Vec2 target = AnyTarget();
    switch (prank) {
    case EPrank::DoubleTap: hands.Tap(target); [[fallthrough]];
    case EPrank::Tap: hands.Tap(target); break;
    case EPrank::Hold:
        hands.Press(target);
        _wait = _random.Range(0, LongestHold);
        break;
    case EPrank::Drag:
        // Nothing lifts the pointer here; EndBurst lets go of whatever is still held.
        hands.Press(target);
        hands.Drag(AnyPoint());
        break;
    case EPrank::Key:
        hands.LetGo();
        hands.SetKey(Keys[_random.Index(Keys.size())], true);
        break;
    case EPrank::Resize:
        Service<Device>().SetScreenSize(
            {_random.RangeInt(ShortestSide, LongestSide), _random.RangeInt(ShortestSide, LongestSide)});
        break;
    case EPrank::Background:
        Service<Device>().SetInBackground(true);
        _wait = _random.Range(0, LongestAbsence);
        break;
    }
}

Hands& MonkeyBot::AnyHand()
{
    return _hands[_random.Index(_hands.size())];
}

Vec2 MonkeyBot::AnyPoint()
{
    return Hands::ScreenPoint({_random.Value(), _random.Value()});
}

Vec2 MonkeyBot::AnyTarget()
{
    std::vector<UIButton*> buttons = Service<Scene>().FindAll<UIButton>();
    std::erase_if(buttons, [](const UIButton* button) { return !button->Object().IsActive(); });
    // With no active button on screen, or in about a quarter of the other cases, any point will
    // do.
    if (buttons.empty() || _random.Value() > ButtonShare)
        return AnyPoint();
    return UiSystem::ScreenRectOf(buttons[_random.Index(buttons.size())]->Object()).Center();
}

}
