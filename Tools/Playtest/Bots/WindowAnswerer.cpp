/*
 * Waits until a window has been open long enough to be read, then presses one thing in it. Act
 * picks the moment and TryAnswer the answer for the kind of window, while both card windows share
 * TryTakeBest and differ in how they look up a card's worth. An answer that presses nothing
 * returns false and is tried again in the next frame.
 */
#include "Tools/Playtest/Bots/WindowAnswerer.h"

#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityOfferCard.h"
#include "Game/Scripts/Gameplay/Upgrades/UpgradeSelectionCard.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Tools/Playtest/Bots/CardSense.h"

namespace Playtest {

namespace {

// Seconds.
constexpr float WindowReadingTime = 1.6f;
constexpr float LineReadingTime = 2.2f;
constexpr float RetryTime = 1.2f;

constexpr float Whim = 2; ///< The most that is added to a card's worth at random.

}

WindowAnswerer::WindowAnswerer(const GameView& game, Hands& hands, RandomGenerator& random, bool mayStartNewGame)
    : _game(game)
    , _hands(hands)
    , _random(random)
    , _mayStartNewGame(mayStartNewGame)
{
}

void WindowAnswerer::Act(float delta)
{
    _hands.LetGo();
    _untilNextTry -= delta;
    const float readingTime = _game.Window() == EWindow::Dialogue ? LineReadingTime : WindowReadingTime;
    // Only a successful try starts the pause, without which the same window could be pressed again
    // in the very next frame.
    if (_game.WindowAge() >= readingTime && _untilNextTry <= 0 && TryAnswer())
        _untilNextTry = RetryTime;
}

bool WindowAnswerer::TryAnswer()
{
    switch (_game.Window()) {
    case EWindow::LevelUp: return TryTakeUpgrade();
    case EWindow::AbilityOffer: return TryTakeAbility();
    case EWindow::Dialogue: _hands.Tap(Hands::ScreenPoint({0.5f, 0.5f})); return true;
    case EWindow::Settings: return _hands.TryClick(_game.settings.CloseButton().Object());
    case EWindow::Lose: return TryAnswerLosePanel();
    case EWindow::Victory: return _mayStartNewGame && _hands.TryClick(_game.Victory()->RestartButton().Object());
    case EWindow::None: break;
    }
    return false;
}

template <class Card, class Worth>
bool WindowAnswerer::TryTakeBest(const std::vector<Ref<Card>>& cards, Worth worthOf)
{
    const Card* best = nullptr;
    // Starting below every number lets a card of negative worth win when nothing better is shown.
    float bestWorth = -Infinity;
    for (const Ref<Card>& card : cards) {
        if (!card->Object().IsActive())
            continue;
        // The whim is drawn anew for each card at each try, so a card can beat one that is worth
        // almost 2 more: 4 + 1.6 beats 5 + 0.3.
        if (const float worth = worthOf(*card) + _random.Range(0, Whim); worth > bestWorth) {
            bestWorth = worth;
            best = card.Get();
        }
    }
    return best && _hands.TryClick(best->BaseButton().Object());
}

bool WindowAnswerer::TryTakeUpgrade()
{
    return TryTakeBest(_game.levelUpWindow.Cards(), [this](const UpgradeSelectionCard& card) {
        return CardSense::WorthOf(*card.DisplayedUpgrade(), _game.HealthShare());
    });
}

bool WindowAnswerer::TryTakeAbility()
{
    return TryTakeBest(_game.offerWindow.Cards(),
        [this](const AbilityOfferCard& card) { return CardSense::WorthOf(*card.Offered(), _game.HealthShare()); });
}

bool WindowAnswerer::TryAnswerLosePanel()
{
    const LosePanel& panel = *_game.Lose();
    // As long as the game is not over he continues, whether or not he may start a new one.
    if (!_game.IsGameOver())
        return _hands.TryClick(panel.ContinueButton().Object());
    return _mayStartNewGame && _hands.TryClick(panel.NewGameButton().Object());
}

}
