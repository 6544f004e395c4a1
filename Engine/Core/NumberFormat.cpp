#include "Engine/Core/NumberFormat.h"

#include <fmt/core.h>

#include <cmath>

namespace Engine {

std::string FormatFixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FormatGeneral(float value)
{
    // Six digits, not a float's seven, so that (1.2f - 1) * 100 reads as 20.
    return fmt::format("{:.6g}", value + 0.0f);
}

}
