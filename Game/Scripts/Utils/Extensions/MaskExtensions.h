/*
 * Wraps the layer mask's own membership test as a free function.
 */
#pragma once

#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils::Extensions {

namespace MaskExtensions {

inline bool ContainsLayer(LayerMask mask, int layer)
{
    return mask.Contains(layer);
}

}

}
