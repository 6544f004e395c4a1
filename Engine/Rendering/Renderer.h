#pragma once

#include "Engine/Rendering/Texture.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

enum class EQuality {
    Low,  ///< For software rasterisers: blob shadows, hard edges.
    High, ///< A shadow map and 4x multisampling.
};
constexpr auto EnumNames(EQuality)
{
    return std::array{"low", "high"};
}

struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the RenderScene with OpenGL ES 3.0. A context must be current for its whole life, and it must be made after
/// and dropped before the RenderScene and the assets. Drawing changes nothing in the game: any frame may be skipped.
/// The window needs a 24-bit depth buffer, and neither multisampling nor an sRGB format.
class Renderer {
public:
    /// Without a quality, it is chosen from the name of the context's renderer. Throws if a shader does not build.
    explicit Renderer(std::optional<EQuality> quality = {});
    ~Renderer();

    static EQuality QualityFor(std::string_view rendererName);
    EQuality Quality() const;

    /// Draws into the window, which is the Device's screen size. The caller swaps.
    void Draw();
    /// Waits until the drawing is done.
    void Finish();
    /// Draws the same picture, stretched to `size`, into an opaque texture; see Texture::SavePng. For another shape
    /// of picture, change the Device's screen size and run a frame first, so that camera and layout follow.
    Texture Capture(Vec2i size);

    /// Of the last Draw or Capture.
    FrameStatistics Statistics() const;

private:
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}
