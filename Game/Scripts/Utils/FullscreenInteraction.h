#pragma once

#include "Game/Scripts/Game.h"

#include <string>

namespace Game::Scripts::Utils {

/// The modal lock: held while a window or a cutscene owns the game. It has one slot and never refuses, so a caller
/// that must not run over another holder tests IsInteracting first.
class FullscreenInteraction {
public:
    bool IsInteracting() const { return _isInteracting; }
    /// Empty when free.
    const std::string& CurrentInteractor() const { return _currentInteractor; }

    void BeginInteraction(std::string_view interactor);
    /// Frees the lock, whoever holds it.
    void EndInteraction();
    void EndInteraction(std::string_view /*interactor*/) { EndInteraction(); }

private:
    bool _isInteracting = false;
    std::string _currentInteractor;
};

}
