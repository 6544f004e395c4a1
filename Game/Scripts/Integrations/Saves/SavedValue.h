#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/EGrabItemType.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Game::Scripts::Integrations::Saves {

/// An array of names; the stored format allows empty slots.
using SavedNames = std::vector<std::optional<std::string>>;
/// The stored numbers are not checked against the enumeration.
using SavedItems = std::vector<EGrabItemType>;
/// Names with their levels, in the order in which they were added.
using SavedLevels = std::vector<std::pair<std::string, int>>;

/// The six shapes that the game stores.
using SavedValue = std::variant<int, bool, std::string, SavedNames, SavedItems, SavedLevels>;

class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The stored text is not Base64.
class FormatError final : public SaveError {
public:
    using SaveError::SaveError;
};

/// The bytes are not a message of one of the six shapes.
class SerializationError final : public SaveError {
public:
    using SaveError::SaveError;
};

/// The value is sound but of another shape than was asked for.
class InvalidCastError final : public SaveError {
public:
    using SaveError::SaveError;
};

}
