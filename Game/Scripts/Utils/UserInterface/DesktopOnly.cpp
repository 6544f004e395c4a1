/*
 * The check runs once, in Start, and leaves the object untouched when not mobile.
 */
#include "Game/Scripts/Utils/UserInterface/DesktopOnly.h"

#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"

namespace Game::Scripts::Utils::UserInterface {

void DesktopOnly::Start()
{
    if (Service<Device>().IsMobile())
        Object().SetActive(false);
}

}
