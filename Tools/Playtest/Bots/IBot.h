#pragma once

namespace Playtest {

class GameView;

/// Someone at the controls. A bot may look at the world, but acts only as a player can: through the engine's input.
class IBot {
public:
    virtual ~IBot() = default;

    /// A gameplay scene has been loaded; the view holds until the next call.
    virtual void BeginGame(const GameView& game, bool mayStartNewGame) = 0;
    /// Before each frame, with the real seconds since the last call.
    virtual void Act(float delta) = 0;
};

}
