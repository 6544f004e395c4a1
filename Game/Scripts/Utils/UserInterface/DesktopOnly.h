#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::UserInterface {

/// Deactivates its object on a phone, where a key hint means nothing.
class DesktopOnly final : public Component {
private:
    void Start() override;
};

}
