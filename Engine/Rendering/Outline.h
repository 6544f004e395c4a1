#pragma once

#include "Engine/Math/Math.h"

#include <optional>

namespace Engine {

/// The line around a model's `lit` surfaces.
struct Outline {
    float width = 0;            ///< World units; 0 for none.
    std::optional<Color> color; ///< The Lighting's ink if not given.
};

}
