/*
 * Defines the languages and the interface through which the game asks for the current one.
 */
#pragma once

#include "Game/Scripts/Game.h"

#include <array>

namespace Game::Scripts::Integrations::Language {

enum class ELanguage { English, Russian };

constexpr auto EnumNames(ELanguage)
{
    // The names follow the order of ELanguage.
    return std::array{"English", "Russian"};
}

/// Tells the language of the game's texts.
class ILanguageProvider {
public:
    virtual ~ILanguageProvider() = default;

    virtual ELanguage CurrentLanguage() const = 0;
};

}
