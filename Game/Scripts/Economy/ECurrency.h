/*
 * Wallet sizes its array by the names given here, so every currency needs one.
 */
#pragma once

#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Economy {

enum class ECurrency { Coin };
constexpr auto EnumNames(ECurrency)
{
    return std::array{"Coin"};
}

}
