#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Integrations::Saves {

/// Stores its own state when asked.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    virtual void Save() = 0;
};

}
