#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::Extensions {

namespace CancelTokenExtensions {

/// Cancelled when the object is next disabled or destroyed.
CancellationToken GetCancellationTokenOnDisable(SceneObject& object);
CancellationToken GetCancellationTokenOnDisable(const Component& component);

}

}
