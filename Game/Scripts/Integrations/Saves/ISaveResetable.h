#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Integrations::Saves {

/// Deletes its own stored keys when a new game begins.
class ISaveResetable {
public:
    virtual ~ISaveResetable() = default;

    virtual void ResetSave() = 0;
};

}
