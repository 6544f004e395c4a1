#pragma once

#include "Engine/Core/Lifetime.h"
#include "Engine/Math/Math.h"
#include "Engine/Platform/PlatformOptions.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Engine {

/// The game's window, shown or offscreen, with a current OpenGL ES 3.0 context. A shown window also feeds the Input
/// and the Device, and carries out the Device's requests.
class Window final : public Owner {
public:
    /// Throws, in words for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const PlatformOptions& options);
    ~Window() override;

    bool IsShown() const { return _isShown; }

    /// Passes on what has happened since the last call.
    void PollEvents();
    /// Sleeps until something happens, then passes it on.
    void WaitForEvents();
    /// Shows what has been drawn.
    void Present();

    /// The picture by which the system shows a shown window: RGBA rows from the bottom up.
    void SetIcon(Vec2i size, std::span<const std::uint8_t> pixels);

private:
    struct Native;

    void PublishSize();
    void Vibrate(float amplitude, float frequency);

    bool _isShown;
    std::unique_ptr<Native> _native;
};

}
