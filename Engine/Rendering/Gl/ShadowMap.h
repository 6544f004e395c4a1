#pragma once

#include "Engine/Rendering/Gl/GlObject.h"
#include "Engine/Rendering/View.h"

namespace Engine {

/// The depth of the world as the sun sees it.
class ShadowMap {
public:
    static constexpr int Size = 2048;

    ShadowMap();

    /// The sun's view of all that a camera sees near the ground. It moves in whole texels, so shadows do not crawl.
    static View Cover(const View& camera, Vec3 towardsSun);

    /// Shadow casters are drawn between these two.
    void Begin();
    void End();

private:
    GlTexture _depth;
    GlFramebuffer _framebuffer;
};

}
