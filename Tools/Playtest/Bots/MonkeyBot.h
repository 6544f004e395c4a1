#pragma once

#include "Tools/Playtest/Bots/PlayerBot.h"

namespace Playtest {

/// Plays as the skilled bot does, but in random bursts taps, drags and presses anything, resizes the window and
/// sends the game to the background. A window that opens tempts it most.
class MonkeyBot final : public IBot {
public:
    explicit MonkeyBot(const PlayOptions& options);

    void BeginGame(const GameView& game, bool mayStartNewGame) override;
    void Act(float delta) override;

private:
    enum class EPrank { Tap, DoubleTap, Hold, Drag, Key, Resize, Background };

    void BeginBurst();
    void EndBurst();
    void Play(EPrank prank);
    /// On a phone it has two fingers.
    Hands& AnyHand();
    Vec2 AnyPoint();
    /// Mostly the middle of a button.
    Vec2 AnyTarget();

    PlayerBot _player;
    RandomGenerator _random;
    std::vector<Hands> _hands;
    const GameView* _game = nullptr;
    bool _mayStartNewGame = false;
    EWindow _lastWindow = EWindow::None;
    int _pranksLeft = 0; ///< Of this burst.
    bool _isInBurst = false;
    float _wait = 0; ///< Seconds to the next burst, or in one to the next prank.
};

}
