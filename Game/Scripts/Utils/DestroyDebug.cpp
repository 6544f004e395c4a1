/*
 * Writes one info line with the object's name and this component's type name.
 */
#include "Game/Scripts/Utils/DestroyDebug.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Utils {

void DestroyDebug::OnDestroy()
{
    Log::Info("{} ({})", Object().Name(), TypeIdOf<DestroyDebug>()->name);
}

}
