#pragma once

#include <string_view>

namespace Tavrenn::Verolith {

/// Without the white space at either end.
constexpr std::string_view Trim(std::string_view text)
{
    constexpr std::string_view Space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Space);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

}
