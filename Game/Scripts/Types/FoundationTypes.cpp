/*
 * Adds the types used around the gameplay to the registry passed in: boot and intro, installers,
 * input, settings, localization and general utilities. One call takes the whole list, and each
 * type in it has a header of the same name above.
 */
#include "Game/Scripts/Boot/BootScreen.h"
#include "Game/Scripts/DI/EffectsInstaller.h"
#include "Game/Scripts/DI/GameplayModeInstaller.h"
#include "Game/Scripts/DI/GeneralEffectsInstaller.h"
#include "Game/Scripts/DI/IntegrationInstaller.h"
#include "Game/Scripts/DI/ProjectInstaller.h"
#include "Game/Scripts/Gameplay/Inputs/DesktopPlayerInput.h"
#include "Game/Scripts/Gameplay/Inputs/Joystick.h"
#include "Game/Scripts/Gameplay/Inputs/KeyboardHint.h"
#include "Game/Scripts/Gameplay/Inputs/MobilePlayerInput.h"
#include "Game/Scripts/Gameplay/PlayerInitialStateConfig.h"
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"
#include "Game/Scripts/Intro/GameStartSelection.h"
#include "Game/Scripts/Intro/IntroManager.h"
#include "Game/Scripts/Localization/LocalizationTable.h"
#include "Game/Scripts/Settings/GameSettings.h"
#include "Game/Scripts/Types/Types.h"
#include "Game/Scripts/Utils/CancelTokenDisableSource.h"
#include "Game/Scripts/Utils/DestroyDebug.h"
#include "Game/Scripts/Utils/FrameCounter.h"
#include "Game/Scripts/Utils/GenericStartActionForDifferentScreens.h"
#include "Game/Scripts/Utils/LifetimeCallbacks.h"
#include "Game/Scripts/Utils/PhysicsUtils/ProxyTrigger.h"
#include "Game/Scripts/Utils/PlatformSpecificObject.h"
#include "Game/Scripts/Utils/TransformScaleAnimation.h"

namespace Game::Scripts {

void RegisterFoundationTypes(TypeRegistry& types)
{
    // GameplayModeInstaller is listed here, but GameplayInstaller and GameplayInterfaceInstaller
    // are added by RegisterGameplayTypes, so look in both places when an installer changes.
    // GameSettings is the component behind the gear button; the interfaces it points to are not
    // types of this list.
    types.Add<BootScreen, IntroManager, GameStartSelection, ProjectInstaller, IntegrationInstaller,
        GameplayModeInstaller, GeneralEffectsInstaller, EffectsInstaller, PlayerInitialStateConfig, LocalizationTable,
        GameSettings, Joystick, MobilePlayerInput, DesktopPlayerInput, KeyboardHint, CutsceneSkipInterface,
        ProxyTrigger, CancelTokenDisableSource, LifetimeCallbacks, TransformScaleAnimation, PlatformSpecificObject,
        GenericStartActionForDifferentScreens, FrameCounter, DestroyDebug>();
}

}
