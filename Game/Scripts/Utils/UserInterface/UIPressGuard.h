#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// How long a window that has just opened lets its buttons ignore presses.
class UIPressGuardTiming final : public Config {
public:
    void Describe(Fields& fields) override;

    /// From the moment the window's object becomes active, in real time that the screen has shown
    /// (Clock::SteadyNow): a stall as it opens, when nothing of it can be seen yet, counts for little.
    float Seconds = 0;
};

/// On the object of a window that may open under a busy finger: for a while after the object becomes active, the
/// buttons under it ignore every press that begins, so that a finger that was steering and lands on one by chance takes
/// nothing. Keys are not held back.
class UIPressGuard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether a press that begins now is too early for the buttons under it.
    bool IgnoresPresses() const;

private:
    void OnEnable() override;

    const UIPressGuardTiming* _timing = nullptr;
    double _openedAt = 0; ///< Clock::SteadyNow when the object last became active.
};

}
