/*
 * Answers each query with the language given at construction; there is no setter, so another
 * language takes another provider.
 */
#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Integrations/Language/ILanguageProvider.h"

namespace Game::Scripts::Integrations::Language {

/// One language, for ever.
class PredefinedLanguageProvider final : public ILanguageProvider {
public:
    explicit PredefinedLanguageProvider(ELanguage language)
        : _language(language)
    {
    }

    ELanguage CurrentLanguage() const override { return _language; }

private:
    ELanguage _language;
};

}
