#pragma once

#include <string>
#include <string_view>

namespace Tavrenn::Verolith {

constexpr auto DefaultLanguage = "EN";

/// The layer's code for a system language, which is a lower-case ISO 639 code.
std::string LanguageCodeFor(std::string_view systemLanguage);

}
