/*
 * Binds the interface of a run as singletons. The ending panels and the level bar are bound as
 * factories, to be created on request, while the root canvas and the settings are bound from their
 * templates. The factory lambdas capture the installer, so it must still exist when the container
 * runs them.
 */
#include "Game/Scripts/Gameplay/GameplayInterfaceInstaller.h"

#include "Game/Scripts/Gameplay/UserInterface/GameplayRootCanvas.h"
#include "Game/Scripts/Gameplay/UserInterface/LosePanel.h"
#include "Game/Scripts/Gameplay/UserInterface/TemplateBindings.h"
#include "Game/Scripts/Gameplay/UserInterface/UpgradeProgressHUD.h"
#include "Game/Scripts/Gameplay/UserInterface/VictoryPanel.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Utils/SimpleTemplateFactory.h"

namespace Game::Scripts::Gameplay {

void GameplayInterfaceInstaller::Describe(Fields& fields)
{
    fields.Required("losePanelTemplate", _losePanelTemplate);
    fields.Required("victoryPanelTemplate", _victoryPanelTemplate);
    fields.Required("upgradeProgressHUD", _upgradeProgressHUD);
    fields.Required("gameplayRootCanvasTemplate", _gameplayRootCanvasTemplate);
    fields.Required("settings", _settings);
}

void GameplayInterfaceInstaller::InstallBindings(ContainerBuilder& builder)
{
    // Without a parent, unlike the level bar below, which goes under the root canvas.
    builder.SingletonFrom<Factory<LosePanel>>(
        [this](Container&) { return std::make_unique<SimpleTemplateFactory<LosePanel>>(_losePanelTemplate, nullptr); });
    builder.SingletonFrom<Factory<VictoryPanel>>([this](Container&) {
        return std::make_unique<SimpleTemplateFactory<VictoryPanel>>(_victoryPanelTemplate, nullptr);
    });
    // The canvas is resolved when this lambda runs, so its binding can follow further down.
    builder.SingletonFrom<Factory<UpgradeProgressHUD>>([this](Container& container) {
        return std::make_unique<SimpleTemplateFactory<UpgradeProgressHUD>>(
            _upgradeProgressHUD, &container.Resolve<GameplayRootCanvas>().Object());
    });
    builder.SingletonFrom(WithoutParent(_gameplayRootCanvasTemplate));
    builder.SingletonFrom(OnRootCanvas(_settings));
}

}
