#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/Language/ILanguageProvider.h"
#include "Game/Scripts/Localization/LocalizationTable.h"

namespace Game::Scripts::Localization {

/// Looks texts up in the current language, from anywhere. The localizer built last serves the static lookups for as
/// long as it exists; without one, no key is known.
class Localizer {
public:
    Localizer(const LocalizationTable& table, const ILanguageProvider& languageProvider);
    Localizer(const Localizer&) = delete;
    Localizer& operator=(const Localizer&) = delete;
    ~Localizer();

    /// For an unknown key, false and the key itself.
    static bool TryGetLocalization(std::string_view key, std::string& text);
    /// The text, or the key itself when it is unknown.
    static std::string Translate(std::string_view key);

private:
    static inline std::vector<const Localizer*> _instances; ///< In order of construction.

    const LocalizationTable& _table;
    const ILanguageProvider& _languageProvider;
};

}
