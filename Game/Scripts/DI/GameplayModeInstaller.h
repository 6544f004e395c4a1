#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Intro {
class GameStartSelection;
}

namespace Game::Scripts::DI {

/// Binds the intro's start selection and the record of what was chosen there.
class GameplayModeInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Template<GameStartSelection> _gameStartSelectionTemplate;
};

}
