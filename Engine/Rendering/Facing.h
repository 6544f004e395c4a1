#pragma once

#include <array>

namespace Engine {

/// Which way a flat thing is turned.
enum class EFacing {
    Ground, ///< Level, and drawn as a decal.
    Camera,
};
constexpr auto EnumNames(EFacing)
{
    return std::array{"Ground", "Camera"};
}

}
