/*
 * Adds the sound classes to the registry in a single call, which lets data files name them;
 * RequestSound is listed without an include of its own name.
 */
#include "Game/Scripts/Sounds/AudioClipPool.h"
#include "Game/Scripts/Sounds/AudioListenerMovement.h"
#include "Game/Scripts/Sounds/Music.h"
#include "Game/Scripts/Sounds/ObjectLifetimeSound.h"
#include "Game/Scripts/Sounds/RequestSoundOnEnable.h"
#include "Game/Scripts/Types/Types.h"

namespace Game::Scripts {

void RegisterSoundTypes(TypeRegistry& types)
{
    types.Add<AudioClipPool, AudioListenerMovement, Music, ObjectLifetimeSound, RequestSound, RequestSoundOnEnable>();
}

}
