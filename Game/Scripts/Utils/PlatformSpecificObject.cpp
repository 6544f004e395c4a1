/*
 * Checks the device kind once the component starts and switches the object off if the matching
 * flag is false.
 */
#include "Game/Scripts/Utils/PlatformSpecificObject.h"

#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Utils {

void PlatformSpecificObject::Describe(Fields& fields)
{
    fields.Data("enableOnMobilePlatform", _enableOnMobilePlatform);
    fields.Data("enableOnDesktopPlatform", _enableOnDesktopPlatform);
}

void PlatformSpecificObject::Start()
{
    // On mobile only the mobile flag counts. A true flag leaves the object's state untouched.
    if (!(Service<Device>().IsMobile() ? _enableOnMobilePlatform : _enableOnDesktopPlatform))
        Object().SetActive(false);
}

}
