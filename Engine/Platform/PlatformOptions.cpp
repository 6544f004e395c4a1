/*
 * Reads a screen size by splitting the text at its first "x" and parsing both halves as sides.
 */
#include "Engine/Platform/PlatformOptions.h"

#include <charconv>

namespace Engine {

namespace {

constexpr int LargestSide = 8192;

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    const char* const end = text.data() + text.size();
    // Parsing must use up the whole text, which rejects "720x2". An empty or overflowing number
    // leaves the side at 0, below the least allowed.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > LargestSide)
        return std::nullopt;
    return side;
}

}

std::optional<Vec2i> ParseScreenSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2i(*width, *height)) : std::nullopt;
}

}
