/*
 * Picks one of two configured events by the screen's aspect ratio.
 */
#include "Game/Scripts/Utils/GenericStartActionForDifferentScreens.h"

#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Utils {

void GenericStartActionForDifferentScreens::Describe(Fields& fields)
{
    fields.Data("onStartWide", OnStartWide);
    fields.Data("onStartThin", OnStartThin);
}

// The aspect is read only here, and an exactly square screen counts as thin.
void GenericStartActionForDifferentScreens::Start()
{
    (Service<Device>().Aspect() > 1 ? OnStartWide : OnStartThin).Invoke();
}

}
