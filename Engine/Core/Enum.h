#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Engine {

/// An enumeration that counts from 0 and lists its names in a function beside it, which lets data files use it:
///
///     constexpr auto EnumNames(ELanguage) { return std::array{"English", "Russian"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames(E{}); };

template <NamedEnum E>
constexpr std::string_view NameOf(E value)
{
    constexpr auto names = EnumNames(E{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "?";
}

}
