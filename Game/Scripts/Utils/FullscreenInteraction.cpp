/*
 * Records who holds the modal lock and logs each change of hands.
 */
#include "Game/Scripts/Utils/FullscreenInteraction.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Utils {

void FullscreenInteraction::BeginInteraction(std::string_view interactor)
{
    _currentInteractor = interactor;
    _isInteracting = true;
    Log::Info("[Interactions] Begin interaction {}", _currentInteractor);
}

void FullscreenInteraction::EndInteraction()
{
    // Logged before the clear below, which would leave the message without a name.
    Log::Info("[Interactions] End interaction {}", _currentInteractor);
    _isInteracting = false;
    _currentInteractor.clear();
}

}
