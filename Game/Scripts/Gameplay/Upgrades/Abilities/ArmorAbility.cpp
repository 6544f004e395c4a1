/*
 * Turns a defence share into a damage multiplier and shows the matching piece on the player's
 * model. Activate sets both and Deactivate takes both back, using the same buff name and model.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ArmorAbility.h"

#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void ArmorAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("defence", _defence);
    fields.Check(_defence >= 0 && _defence <= 1, "defence", "a share from 0 to 1");
}

// The buff name is kept as a view, so its text must outlive the ability.
ArmorAbility::ArmorAbility(const AbilityConfig& config, float defence, std::string_view buff, EEquipmentModel model)
    : Ability(config)
    , _defence(defence)
    , _buff(buff)
    , _model(model)
{
}

void ArmorAbility::Activate(const AbilityContext& context)
{
    // A defence of 0.25 stores 0.75, and a defence of 1 stores 0.
    context.Player->SimpleBuffs().SetValue(_buff, 1 - _defence);
    context.Player->PlayerModel()->ToggleEquipment(_model, true);
}

void ArmorAbility::Deactivate(const AbilityContext& context)
{
    // The player may already be gone, and the buff and model with him.
    if (!context.Player)
        return;
    context.Player->SimpleBuffs().RemoveValue(_buff);
    context.Player->PlayerModel()->ToggleEquipment(_model, false);
}

}
