#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::UserInterface {
class LosePanel;
class VictoryPanel;
class UpgradeProgressHUD;
class GameplayRootCanvas;
}
namespace Game::Scripts::Settings {
class GameSettings;
}

namespace Game::Scripts::Gameplay {

/// Binds the root canvas, the settings, and the factories of the level bar and of the panels that end a run.
class GameplayInterfaceInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Template<LosePanel> _losePanelTemplate;
    Template<VictoryPanel> _victoryPanelTemplate;
    Template<UpgradeProgressHUD> _upgradeProgressHUD;
    Template<GameplayRootCanvas> _gameplayRootCanvasTemplate;
    Template<GameSettings> _settings;
};

}
