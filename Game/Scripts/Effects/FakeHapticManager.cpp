/*
 * Writes the name of each impact's power to the log; nothing vibrates.
 */
#include "Game/Scripts/Effects/FakeHapticManager.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {

void FakeHapticManager::DoImpact(EImpactPower impactPower)
{
    Log::Info("[Haptics] Impact > Power: {}", NameOf(impactPower));
}

}
