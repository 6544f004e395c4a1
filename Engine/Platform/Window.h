#pragma once

#include "Engine/Core/Lifetime.h"

#include <memory>

namespace Engine {

struct RuntimeOptions;

/// The game's window, shown or offscreen, with a current OpenGL ES 3.0 context. A shown window also feeds the Input
/// and the Device, and carries out the Device's requests.
class Window final : public Owner {
public:
    /// Throws, in words for the player, when there is no display or no OpenGL ES 3.0.
    explicit Window(const RuntimeOptions& options);
    ~Window() override;

    bool IsShown() const { return _isShown; }

    /// Passes on what has happened since the last call.
    void PollEvents();
    /// Sleeps until something happens, then passes it on.
    void WaitForEvents();
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;

    void SetIcon();
    void PublishSize();
    void Vibrate(float amplitude, float frequency);

    bool _isShown;
    std::unique_ptr<Native> _native;
};

}
