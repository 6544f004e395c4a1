#pragma once

#include "Tools/Playtest/Bots/IBot.h"
#include "Tools/Playtest/Bots/Pilot.h"
#include "Tools/Playtest/Bots/WindowAnswerer.h"
#include "Tools/Playtest/Play/PlayOptions.h"

namespace Playtest {

/// The skilled bot and the idle one: it answers windows, sits through cutscenes or skips them, and leaves the rest to
/// its pilot. On a desktop it steers by keyboard with an odd seed and by mouse with an even one.
class PlayerBot final : public IBot {
public:
    explicit PlayerBot(const PlayOptions& options);

    void BeginGame(const GameView& game, bool mayStartNewGame) override;
    void Act(float delta) override;
    /// Takes its hands off the controls until it next acts.
    void LetGo() { _hands.LetGo(); }

private:
    void HoldSkipControl();

    bool _fights;
    bool _skipsCutscenes;
    RandomGenerator _random;
    Hands _hands;
    const GameView* _game = nullptr;
    std::optional<WindowAnswerer> _windows;
    std::optional<Pilot> _pilot;
};

}
