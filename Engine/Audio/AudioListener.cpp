/*
 * Enters and leaves the audio service's list, whose last entry is the one used.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Service.h"

namespace Engine {

void AudioListener::OnEnable()
{
    Service<Audio>()._listeners.push_back(this);
}

void AudioListener::OnDisable()
{
    std::erase(Service<Audio>()._listeners, this);
}

}
