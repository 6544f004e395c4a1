/*
 * Builds a new start selection from its template at every resolve, while a single GameStart is
 * shared by all who ask for it.
 */
#include "Game/Scripts/DI/GameplayModeInstaller.h"

#include "Game/Scripts/Intro/GameStartSelection.h"

namespace Game::Scripts::DI {

void GameplayModeInstaller::Describe(Fields& fields)
{
    fields.Required("gameStartSelectionTemplate", _gameStartSelectionTemplate);
}

void GameplayModeInstaller::InstallBindings(ContainerBuilder& builder)
{
    builder.Transient([this](Container&) -> GameStartSelection& { return _gameStartSelectionTemplate.Instantiate(); });
    builder.Singleton<GameStart>();
}

}
