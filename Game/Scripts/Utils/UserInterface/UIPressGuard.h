#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// How long a panel that has just opened lets its buttons ignore presses, so that a finger that was busy elsewhere and
/// lands on it by chance takes nothing. Keys are not held back.
class UIPressGuard final : public Config {
public:
    void Describe(Fields& fields) override;

    /// From the moment the panel begins to show, in real time that the screen has shown (Clock::SteadyNow): a
    /// stall as it opens, when nothing of it can be seen yet, counts for little.
    float Seconds = 0;
};

}
