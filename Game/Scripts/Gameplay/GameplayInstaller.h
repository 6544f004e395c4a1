/*
 * Declares an installer with one input template for mobile devices and one for the rest. Both are
 * required fields, although only one of them is bound in a run.
 */
#pragma once

#include "Engine/Scene/Installer.h"
#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Inputs {
class MobilePlayerInput;
class DesktopPlayerInput;
}

namespace Game::Scripts::Gameplay {

/// Binds the run's controls, its ending and its clock.
class GameplayInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(ContainerBuilder& builder) override;

private:
    Template<MobilePlayerInput> _mobilePlayerInputTemplate;
    Template<DesktopPlayerInput> _desktopPlayerInputTemplate;
};

}
