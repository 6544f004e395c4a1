/*
 * Saves a value by turning it into message bytes and then Base64 text, and loads it by the same
 * steps in reverse.
 */
#include "Game/Scripts/Integrations/Saves/StoredSettingsSaveLoad.h"

#include "Engine/Core/Service.h"
#include "Engine/Storage/StoredSettings.h"
#include "Game/Scripts/Integrations/Saves/Base64.h"
#include "Game/Scripts/Integrations/Saves/BinaryMessage.h"

namespace Game::Scripts::Integrations::Saves {

void StoredSettingsSaveLoad::Delete(const std::string& key)
{
    Service<StoredSettings>().Delete(key);
}

void StoredSettingsSaveLoad::DeleteAll()
{
    Service<StoredSettings>().DeleteAll();
}

void StoredSettingsSaveLoad::SaveValue(const std::string& key, const SavedValue& value)
{
    Service<StoredSettings>().SetString(key, EncodeBase64(WriteBinaryMessage(value)));
}

std::optional<SavedValue> StoredSettingsSaveLoad::LoadValue(const std::string& key) const
{
    const StoredSettings& settings = Service<StoredSettings>();
    // Reported as a SaveError, so that LoadOrDefault warns about it and a plain Load does not
    // mistake it for a missing value.
    if (settings.Has(key) && !settings.HasString(key))
        throw FormatError("a number is stored in place of a text");
    const std::string text = settings.GetString(key);
    // Empty text counts as no value; decoding it would be an attempt to read a message without
    // bytes.
    if (text.empty())
        return std::nullopt;
    return ReadBinaryMessage(DecodeBase64(text));
}

}
