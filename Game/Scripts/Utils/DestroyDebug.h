#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// Logs the destruction of its object, for finding out when that happens.
class DestroyDebug final : public Component {
private:
    void OnDestroy() override;
};

}
