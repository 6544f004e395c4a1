/*
 * Ties the named fields of an ability asset to the config's members. The act threshold is not
 * marked required and starts at 0.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"

#include "Engine/Rendering/Sprite.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void AbilityConfig::Describe(Fields& fields)
{
    fields.Data("minimalActThreshold", MinimalActThreshold);
    fields.Required("abilityType", Type);
    fields.Required("icon", Icon);
    fields.Required("miniIcon", MiniIcon);
    fields.Key("displayName", DisplayName, "text");
    fields.Key("displayDescription", DisplayDescription, "text");
}

}
