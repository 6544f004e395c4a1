#pragma once

#include "Game/Scripts/Integrations/Saves/SavedValue.h"

#include <optional>
#include <string>
#include <type_traits>

namespace Game::Scripts::Integrations::Saves {

/// The store of everything that survives a launch. `T` is one of the shapes of SavedValue.
class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    template <class T>
    void Save(const std::string& key, T value)
    {
        SaveValue(key, SavedValue(std::in_place_type<T>, std::move(value)));
    }

    /// The default when the key is missing or empty. Throws a SaveError for a value that is damaged or not a `T`.
    template <class T>
    T Load(const std::string& key, T defaultValue) const
    {
        std::optional<SavedValue> value = LoadValue(key);
        if (!value)
            return defaultValue;
        if (!std::holds_alternative<T>(*value))
            throw InvalidCastError("the stored value is of another type");
        return std::get<T>(std::move(*value));
    }

    /// As Load, but a value that cannot be read gives a warning and the default, so it never stops a launch.
    template <class T>
    T LoadOrDefault(const std::string& key, T defaultValue) const
    {
        try {
            return Load<T>(key, defaultValue);
        } catch (const SaveError& error) {
            WarnUnreadable(key, error);
            return defaultValue;
        }
    }

    virtual void Delete(const std::string& key) = 0;
    /// Every stored setting of the application, not only the game's.
    virtual void DeleteAll() = 0;

private:
    virtual void SaveValue(const std::string& key, const SavedValue& value) = 0;
    virtual std::optional<SavedValue> LoadValue(const std::string& key) const = 0;

    static void WarnUnreadable(const std::string& key, const SaveError& error);
};

}
