/*
 * Binds the run's single input, its ending and its clock. The input is picked by device when the
 * bindings are installed, and its users see only IPlayerInput.
 */
#include "Game/Scripts/Gameplay/GameplayInstaller.h"

#include "Engine/Platform/Device.h"
#include "Game/Scripts/Gameplay/GameTimer.h"
#include "Game/Scripts/Gameplay/GameplayFinish.h"
#include "Game/Scripts/Gameplay/Inputs/DesktopPlayerInput.h"
#include "Game/Scripts/Gameplay/Inputs/MobilePlayerInput.h"
#include "Game/Scripts/Gameplay/UserInterface/TemplateBindings.h"

namespace Game::Scripts::Gameplay {

void GameplayInstaller::Describe(Fields& fields)
{
    fields.Required("mobilePlayerInputTemplate", _mobilePlayerInputTemplate);
    fields.Required("desktopPlayerInputTemplate", _desktopPlayerInputTemplate);
}

void GameplayInstaller::InstallBindings(ContainerBuilder& builder)
{
    if (Service<Device>().IsMobile())
        builder.SingletonFrom<IPlayerInput>(OnRootCanvas(_mobilePlayerInputTemplate));
    else
        builder.SingletonFrom<IPlayerInput>(OnRootCanvas(_desktopPlayerInputTemplate));
    builder.Singleton<GameplayFinish>();
    // One timer under two types: the game loop ticks it as GameTimer and others read it as
    // IGameTimeProvider. With two instances, the readers' clock would stand still.
    builder.Singleton<GameTimer, GameTimer, IGameTimeProvider>();
}

}
