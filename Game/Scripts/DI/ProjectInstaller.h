#pragma once

#include "Engine/Scene/Installer.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Localization {
class LocalizationTable;
}

namespace Game::Scripts::DI {

/// Binds the project's physics query, localizer and modal lock.
class ProjectInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    const LocalizationTable* _localizationTable = nullptr;
};

}
