/*
 * Gives the player two ground immunities and shows the boots while the ability is active.
 * Everything is applied once in Activate and undone in Deactivate, so there is no work on each
 * update.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/SteelBootsAbility.h"

#include "Game/Scripts/Gameplay/Units/Components/Healths/UnitHealth.h"
#include "Game/Scripts/Gameplay/Units/Components/PlayerModel.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float GroundImmunity = 0.5f;
constexpr float GroundUnblockableImmunity = 0.35f;

}

std::unique_ptr<Ability> SteelBootsAbilityConfig::CreateAbility() const
{
    return std::make_unique<SteelBootsAbility>(*this);
}

void SteelBootsAbility::Activate(const AbilityContext& context)
{
    context.Player->Health().AddImmunity(EDamageType::Ground, GroundImmunity);
    context.Player->Health().AddImmunity(EDamageType::GroundUnblockable, GroundUnblockableImmunity);
    context.Player->PlayerModel()->ToggleEquipment(EEquipmentModel::Boots, true);
}

// Mirrors Activate: an immunity added there must also be removed here, or it would stay on the
// player after the ability ends.
void SteelBootsAbility::Deactivate(const AbilityContext& context)
{
    // The health and the model are both reached through the player, so nothing can be undone once
    // the player is gone.
    if (!context.Player)
        return;
    context.Player->Health().RemoveImmunity(EDamageType::Ground);
    context.Player->Health().RemoveImmunity(EDamageType::GroundUnblockable);
    context.Player->PlayerModel()->ToggleEquipment(EEquipmentModel::Boots, false);
}

}
