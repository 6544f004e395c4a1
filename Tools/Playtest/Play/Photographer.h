#pragma once

#include "Tools/Playtest/Play/GameView.h"

#include <filesystem>
#include <string>

namespace Engine {
class Runtime;
}

namespace Playtest {

/// Saves a picture at every act start, of every window once it has settled, and at intervals between those,
/// which are shorter in a cutscene.
class Photographer {
public:
    Photographer(Runtime& runtime, std::filesystem::path folder);

    void OnActStarted(int act) { _startedAct = act; }
    /// After each frame; `game` is null on the boot screen.
    void Observe(const GameView* game, double seconds);

private:
    void Take(std::string_view occasion, double seconds);

    Runtime& _runtime;
    std::filesystem::path _folder;
    std::optional<int> _startedAct;
    bool _hasWindowPicture = false;
    double _lastPictureTime = 0;
};

}
