/*
 * Finds, adds and removes rows of texts by searching them in order, so the first row with a key
 * wins.
 */
#include "Game/Scripts/Localization/LocalizationTable.h"

#include "Engine/Core/Log.h"

namespace Game::Scripts::Localization {

void LocalizationTableEntry::Describe(Fields& fields)
{
    fields.Required("key", Key);
    fields.Required("valueEN", ValueEN);
    fields.Required("valueRU", ValueRU);
}

void LocalizationTable::Describe(Fields& fields)
{
    fields.Required("entries", _entries);
}

// The pointer leads into the table's own rows, so adding or removing an entry can leave it
// dangling.
const LocalizationTableEntry* LocalizationTable::TryGetTranslation(std::string_view key) const
{
    const auto row = std::ranges::find(_entries, key, &LocalizationTableEntry::Key);
    return row == _entries.end() ? nullptr : &*row;
}

void LocalizationTable::CheckString()
{
    if (const LocalizationTableEntry* row = TryGetTranslation(_checkString)) {
        Log::Info("Found string {} {}", row->ValueEN, row->ValueRU);
        // A copy, so editing the entry changes nothing in the table until AddEntry is called.
        _entryToAdd = *row;
    } else {
        Log::Info("String not found");
    }
}

void LocalizationTable::RemoveString()
{
    if (!Remove(_checkString))
        throw std::out_of_range(fmt::format("No text has the key \"{}\"", _checkString));
}

void LocalizationTable::AddEntry()
{
    // The old row goes first, since the new one is appended and a lookup would still find the old
    // one before it.
    if (Remove(_entryToAdd.Key))
        Log::Info("OVERWRITING EXISTING TRANSLATION");
    // Leaves a blank entry behind for the next addition.
    _entries.push_back(std::exchange(_entryToAdd, {}));
}

bool LocalizationTable::Remove(std::string_view key)
{
    const auto row = std::ranges::find(_entries, key, &LocalizationTableEntry::Key);
    if (row == _entries.end())
        return false;
    _entries.erase(row);
    return true;
}

}
