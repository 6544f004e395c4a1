/*
 * Holds what abilities share: icons copied from the config, and texts that are looked up on demand
 * and cached.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include "Game/Scripts/Localization/Localizer.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

Ability::Ability(const AbilityConfig& config)
    : Icon(config.Icon)
    , MiniIcon(config.MiniIcon)
    , _config(config)
{
}

const std::string& Ability::GetName() const
{
    // Empty means not yet translated; once filled, the text is kept and Localizer is not asked
    // again.
    if (_name.empty())
        _name = Localizer::Translate(_config.DisplayName);
    return _name;
}

const std::string& Ability::GetDescription() const
{
    if (_description.empty())
        _description = Localizer::Translate(_config.DisplayDescription);
    return _description;
}

}
