#pragma once

#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

namespace Engine {
class CanvasGroup;
}
namespace Game::Scripts::Gameplay {
class PlayerInitialStateConfig;
}

namespace Game::Scripts::Gameplay::UserInterface {

/// The canvas under which the HUD and the on-screen input live.
class GameplayRootCanvas final : public UIPanel {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    const PlayerInitialStateConfig* _playerInitialStateConfig = nullptr;
    Ref<CanvasGroup> _canvasGroup;
};

}
