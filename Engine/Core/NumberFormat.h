#pragma once

#include <string>

namespace Engine {

/// With a fixed number of decimals; halves round away from zero.
std::string FormatFixed(double value, int decimals);
/// With up to six significant digits and no trailing zeros: 25, 0.5, 1.25.
std::string FormatGeneral(float value);

}
