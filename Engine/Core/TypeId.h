/*
 * Gives each type one compile-time constant, whose address serves as the type's identity and whose
 * name is cut out of __PRETTY_FUNCTION__.
 */
#pragma once

#include <string_view>
#include <type_traits>

namespace Engine {

struct TypeInfo {
    std::string_view name; ///< Without namespaces, as data files spell it.
};

/// Identifies a type, complete or not.
using TypeId = const TypeInfo*;

namespace Detail {

template <class T>
consteval std::string_view NameOfType()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    // Searching only before the first '<' leaves scopes inside template arguments alone:
    // A::B<C::D> becomes B<C::D>.
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class T>
inline constexpr TypeInfo InfoOfType{NameOfType<T>()};

}

template <class T>
constexpr TypeId TypeIdOf()
{
    // Dropping const and volatile gives T and const T the same id.
    return &Detail::InfoOfType<std::remove_cv_t<T>>;
}

}
