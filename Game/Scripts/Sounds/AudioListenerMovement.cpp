/*
 * Copies the target's position to its own object on every update while a target is set.
 */
#include "Game/Scripts/Sounds/AudioListenerMovement.h"

namespace Game::Scripts::Sounds {

void AudioListenerMovement::Update()
{
    if (_target)
        Object().SetPosition(_target->Position());
}

}
