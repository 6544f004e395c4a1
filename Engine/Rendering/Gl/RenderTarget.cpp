/*
 * Draws into renderbuffers off the screen and hands the picture to the window or to memory. With
 * multisampling, a second framebuffer receives the resolved color first, since samples cannot be
 * read directly.
 */
#include "Engine/Rendering/Gl/RenderTarget.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr GLsizei Samples = 4;

// Works on the framebuffer bound last, and checks it after each attachment so that a failure
// surfaces at once.
void Attach(GLenum attachment, GLuint buffer, GLenum format, Vec2i size, GLsizei samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("A picture of {} x {} pixels cannot be drawn", size.x, size.y));
}

}

RenderTarget::RenderTarget(Vec2i size, bool multisampled)
    : _size(size)
    , _multisampled(multisampled)
{
    // Zero samples gives ordinary storage, so both kinds share one path.
    const GLsizei samples = multisampled ? Samples : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGB8, size, samples);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depthAndStencil, GL_DEPTH24_STENCIL8, size, samples);
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
        Attach(GL_COLOR_ATTACHMENT0, _resolvedColor, GL_RGB8, size, 0);
    }
}

void RenderTarget::CopyToWindow()
{
    Resolve();
    CopyTo(0);
}

Texture RenderTarget::Read()
{
    Resolve();
    Texture picture(_size, Texture::EFormat::Rgba);
    // Reads what Resolve has bound for reading. OpenGL delivers the bottom row first.
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
    return picture;
}

void RenderTarget::Resolve()
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn);
    if (_multisampled) {
        CopyTo(_resolved);
        // From here on reads come from the resolved copy instead of the samples.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
    }
}

void RenderTarget::CopyTo(GLuint framebuffer) const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and target rectangles match, as resolving samples requires.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}
