/*
 * Draws identifiers and chances from std::random_device, so no seed or state is kept between
 * calls.
 */
#include "Verolith/Scripts/Utils/Entropy.h"

#include "Engine/Math/Random.h"

#include <random>

namespace Tavrenn::Verolith {

std::string NewGuid()
{
    constexpr std::string_view Digits = "0123456789abcdef";
    constexpr std::string_view VariantDigits = "89ab";
    std::random_device entropy;
    // The loop replaces only x and v. The hyphens and the version digit 4 stay, and v becomes 8,
    // 9, a or b.
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x')
            place = Digits[entropy() % Digits.size()];
        else if (place == 'v')
            place = VariantDigits[entropy() % VariantDigits.size()];
    }
    return guid;
}

float DrawChance()
{
    return RandomGenerator(std::random_device()()).Value();
}

}
