#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class TypeRegistry;

struct RuntimeOptions {
    std::vector<std::filesystem::path> assetFolders; ///< Where several hold an asset, the first wins.
    std::filesystem::path saveFolder;
    std::function<void(TypeRegistry&)> registerTypes; ///< Adds the game's classes to the engine's.
    std::uint64_t seed = 1;
    bool mobile = false;
    bool editor = false;
    Vec2i screenSize{540, 960};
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

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

}
