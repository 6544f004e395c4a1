#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/View.h"

namespace Engine {

class Lighting;

/// What decides which meshes a frame needs, and how.
struct FrameSetup {
    const Lighting& lighting;
    EQuality quality;
    View camera;
    View sun; ///< What the shadow map takes in.

    bool HasShadowMap() const { return quality == EQuality::High; }
};

}
