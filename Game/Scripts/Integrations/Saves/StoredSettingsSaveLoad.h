#pragma once

#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"

namespace Game::Scripts::Integrations::Saves {

/// Keeps each value in the stored settings under its plain key, as one [MS-NRBF] message in Base64.
class StoredSettingsSaveLoad final : public ISaveLoad {
public:
    void Delete(const std::string& key) override;
    void DeleteAll() override;

private:
    void SaveValue(const std::string& key, const SavedValue& value) override;
    std::optional<SavedValue> LoadValue(const std::string& key) const override;
};

}
