#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Platform/PlatformOptions.h"
#include "Engine/Rendering/Renderer.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class TypeRegistry;

struct RuntimeOptions : PlatformOptions {
    std::vector<std::filesystem::path> assetFolders; ///< Where several hold an asset, the first wins.
    std::filesystem::path saveFolder;
    std::function<void(TypeRegistry&)> registerTypes; ///< Adds the game's classes to the engine's.
    /// Data files whose models, pictures and sounds start to be read at once, on other threads, while the window opens.
    std::vector<std::string> prefetch;
    std::uint64_t seed = 1;
    std::optional<EQuality> quality; ///< Without one, the renderer chooses.
    EAudioDevice audio = EAudioDevice::None;
};

/// The Assets folder that belongs to the running program, found from the program's own place.
std::filesystem::path FindAssetFolder();

/// Owns every engine service and runs frames. Only one exists at a time, and Service<T>() reaches into it.
/// Without a window everything but drawing still runs.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Runs one frame that comes `realDelta` seconds after the last.
    void Step(float realDelta);

    /// Draws the game as it stands. Step does this for a window; offscreen it is for measuring the drawing.
    void Draw();
    /// The game as it stands, at the screen's size; see Texture::SavePng. Like Draw, it needs a display.
    Texture Screenshot();

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

}
