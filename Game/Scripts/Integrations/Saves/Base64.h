#pragma once

#include "Game/Scripts/Game.h"

#include <string>
#include <string_view>

namespace Game::Scripts::Integrations::Saves {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);
/// Throws a FormatError for anything else.
std::string DecodeBase64(std::string_view text);

}
