#pragma once

#include "Engine/Math/Math.h"

#include <vector>

namespace Engine {

enum class EPathStatus {
    Complete,
    Partial, ///< The goal cannot be reached; the path ends as near to it as it can.
    Invalid, ///< Not computed yet, or there is no mesh.
};

/// A way over the navigation mesh. Keep one and fill it again, and it stops allocating.
struct NavigationPath {
    EPathStatus status = EPathStatus::Invalid;
    std::vector<Vec3> corners; ///< At height 0, from the start to the end, both included. Empty when invalid.

    void Clear()
    {
        status = EPathStatus::Invalid;
        corners.clear();
    }
};

}
