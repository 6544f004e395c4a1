#pragma once

#include "Verolith/Scripts/Verolith.h"

#include <map>
#include <string>

namespace Tavrenn::Verolith {

/// The layer's own texts and flags.
class I18nResourcesManager {
public:
    using Texts = std::map<std::string, std::string>;

    /// Reads a JSON object for each language from an asset folder, completed by its namesake in I18nBase.
    void Load(const std::string& folder, bool logLoads);

    /// By language code.
    const std::map<std::string, Texts>& I18ns() const { return _i18ns; }
    static const Sprite& GetSprite(const std::string& code);

private:
    std::map<std::string, Texts> _i18ns;
};

}
