/*
 * Five impact strengths; the names must follow the enumerators' order.
 */
#pragma once

#include <array>

namespace Game::Scripts::Effects {

enum class EImpactPower { VeryLow, Low, Medium, High, VeryHigh };

constexpr auto EnumNames(EImpactPower)
{
    return std::array{"VeryLow", "Low", "Medium", "High", "VeryHigh"};
}

}
