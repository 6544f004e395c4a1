#pragma once

#include "Engine/Scene/Installer.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay {
class PlayerInitialStateConfig;
}

namespace Game::Scripts::DI {

/// Binds the project's ties to the outside: saves, ads, platform calls and language.
class IntegrationInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    const PlayerInitialStateConfig* _initialStateConfig = nullptr;
};

}
