#pragma once

#include "Engine/Rendering/Gl/GlObject.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A picture with depth and a stencil to draw into, off the screen.
class RenderTarget {
public:
    /// Throws if the context cannot hold it.
    RenderTarget(Vec2i size, bool multisampled);

    Vec2i Size() const { return _size; }
    GLuint Framebuffer() const { return _drawn; }

    void CopyToWindow();
    Texture Read();

private:
    /// Makes the finished, single-sampled picture the one that is read.
    void Resolve();
    void CopyTo(GLuint framebuffer) const;

    Vec2i _size;
    bool _multisampled;
    GlFramebuffer _drawn;
    GlRenderbuffer _color;
    GlRenderbuffer _depthAndStencil;
    GlFramebuffer _resolved; ///< Samples resolve only into their own format, which the window's need not be.
    GlRenderbuffer _resolvedColor;
};

}
