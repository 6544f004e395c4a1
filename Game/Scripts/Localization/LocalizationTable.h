#pragma once

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Localization {

struct LocalizationTableEntry {
    void Describe(Fields& fields);

    std::string Key;
    std::string ValueEN;
    std::string ValueRU;
};

/// Every displayed text by its key. Of rows with the same key the first counts.
class LocalizationTable final : public Config {
public:
    void Describe(Fields& fields) override;

    /// Null when no row has the key.
    const LocalizationTableEntry* TryGetTranslation(std::string_view key) const;

    // Editor tools. The first two work on the check string, the last on the entry to add.
    void CheckString();
    /// Throws when no row has the key.
    void RemoveString();
    void AddEntry();

    void SetCheckString(std::string key) { _checkString = std::move(key); }
    LocalizationTableEntry& EntryToAdd() { return _entryToAdd; }

private:
    bool Remove(std::string_view key);

    std::string _checkString;
    LocalizationTableEntry _entryToAdd;
    std::vector<LocalizationTableEntry> _entries;
};

}
