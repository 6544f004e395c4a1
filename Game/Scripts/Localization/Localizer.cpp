/*
 * Answers static lookups through a shared list of live localizers; languages other than Russian
 * get the English text.
 */
#include "Game/Scripts/Localization/Localizer.h"

namespace Game::Scripts::Localization {

Localizer::Localizer(const LocalizationTable& table, const ILanguageProvider& languageProvider)
    : _table(table)
    , _languageProvider(languageProvider)
{
    _instances.push_back(this);
}

Localizer::~Localizer()
{
    // Removed by value and not from the back, so localizers may be destroyed in any order. When
    // the newest goes, the one built before it serves again.
    std::erase(_instances, this);
}

bool Localizer::TryGetLocalization(std::string_view key, std::string& text)
{
    const Localizer* current = _instances.empty() ? nullptr : _instances.back();
    const LocalizationTableEntry* row = current ? current->_table.TryGetTranslation(key) : nullptr;
    if (!row) {
        text = key;
        return false;
    }
    text = current->_languageProvider.CurrentLanguage() == ELanguage::Russian ? row->ValueRU : row->ValueEN;
    return true;
}

std::string Localizer::Translate(std::string_view key)
{
    std::string text;
    TryGetLocalization(key, text);
    return text;
}

}
