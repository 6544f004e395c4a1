#pragma once

#include "Game/Scripts/Integrations/Saves/SavedValue.h"

#include <string>
#include <string_view>

namespace Game::Scripts::Integrations::Saves {

/// One [MS-NRBF] message with the value as its root, in the records of the standard's reference formatter.
std::string WriteBinaryMessage(const SavedValue& value);

/// Accepts only the six shapes and trusts no length or reference; anything else is a SerializationError.
SavedValue ReadBinaryMessage(std::string_view bytes);

}
