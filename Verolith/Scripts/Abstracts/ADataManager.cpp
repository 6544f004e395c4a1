/*
 * Gives typed access to the stored settings under versioned keys. Integers, floats and strings go
 * straight to the store, while booleans are kept as integers and JSON objects as text.
 */
#include "Verolith/Scripts/Abstracts/ADataManager.h"

#include "Engine/Core/Service.h"
#include "Engine/Storage/StoredSettings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Tavrenn::Verolith {

namespace {

constexpr int SchemeVersion = 1;

// With version 1, the key "music" is stored as "music1". Raising the version makes all values
// written under the old one unreachable through this class.
std::string StoredKey(std::string_view key)
{
    return fmt::format("{}{}", key, SchemeVersion);
}

StoredSettings& Store()
{
    return Service<StoredSettings>();
}

}

bool ADataManager::HasKey(std::string_view key)
{
    return Store().Has(StoredKey(key));
}

bool ADataManager::HasString(std::string_view key)
{
    return Store().HasString(StoredKey(key));
}

void ADataManager::DeleteKey(std::string_view key)
{
    Store().Delete(StoredKey(key));
}

int ADataManager::GetInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(StoredKey(key), defaultValue);
}

void ADataManager::SetInt(std::string_view key, int value)
{
    Store().SetInt(StoredKey(key), value);
}

float ADataManager::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(StoredKey(key), defaultValue);
}

void ADataManager::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(StoredKey(key), value);
}

bool ADataManager::GetBool(std::string_view key, bool defaultValue)
{
    // Only a stored 1 reads as true; another integer, such as 2, reads as false even when the
    // default is true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ADataManager::SetBool(std::string_view key, bool value)
{
    SetInt(key, value ? 1 : 0);
}

std::string ADataManager::GetString(std::string_view key, std::string defaultValue)
{
    return Store().GetString(StoredKey(key), std::move(defaultValue));
}

void ADataManager::SetString(std::string_view key, std::string value)
{
    Store().SetString(StoredKey(key), std::move(value));
}

nlohmann::json ADataManager::GetObject(std::string_view key, std::string defaultJson)
{
    // The default is JSON text too and goes through the same parser, so it must be valid or this
    // throws.
    return nlohmann::json::parse(GetString(key, std::move(defaultJson)));
}

void ADataManager::SetObject(std::string_view key, const nlohmann::json& value)
{
    SetString(key, value.dump());
}

}
