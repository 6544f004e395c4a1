#pragma once

#include <array>

namespace Engine {

// clang-format off
enum class EEase {
    Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    CustomCurve, ///< Follows the curve given to the tween; linear without one.
};

constexpr auto EnumNames(EEase)
{
    return std::array{"Linear",
        "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic",
        "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo",
        "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack", "OutBack", "InOutBack",
        "InBounce", "OutBounce", "InOutBounce", "CustomCurve"};
}
// clang-format on

/// Eased progress for `t` from 0 to 1: exactly 0 and 1 at the ends, and for some kinds beyond them in between.
float Eased(EEase ease, float t);

}
