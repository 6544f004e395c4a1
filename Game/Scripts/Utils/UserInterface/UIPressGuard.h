#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// How long a panel that has just opened lets its buttons ignore presses, so that a finger that was busy elsewhere and
/// lands on it by chance takes nothing. Keys are not held back.
class UIPressGuard final : public Config {
public:
    void Describe(Fields& fields) override;

    float Seconds = 0; ///< Real time from the moment the panel begins to show.
};

}
