#pragma once

#include <array>
#include <cstddef>

namespace Engine {

// clang-format off
/// Keys by their place on a US keyboard, so that WASD is the same four keys under every layout.
enum class EKey {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    RightArrow, LeftArrow, DownArrow, UpArrow,
};

constexpr auto EnumNames(EKey)
{
    return std::array{"None",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
        "W", "X", "Y", "Z",
        "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Digit0",
        "Return", "Escape", "Backspace", "Tab", "Space",
        "RightArrow", "LeftArrow", "DownArrow", "UpArrow"};
}
// clang-format on

inline constexpr std::size_t KeyCount = EnumNames(EKey{}).size();

}
