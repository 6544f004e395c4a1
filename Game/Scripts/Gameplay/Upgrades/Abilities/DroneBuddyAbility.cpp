/*
 * Keeps one drone in the scene for each stack. A grant or a rise in stacks spawns the drones still
 * lacking and ties each to the player at its own offset. The update then steps every drone in the
 * list, and deactivation empties that list and destroys them.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/DroneBuddyAbility.h"

#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/DroneBuddy.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr std::array FollowOffsets{Vec3{2, 0, 0}, Vec3{-2, 0, 0}, Vec3{0, 0, -2}};

}

void DroneBuddyAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("droneBuddy", _droneBuddy);
}

std::unique_ptr<Ability> DroneBuddyAbilityConfig::CreateAbility() const
{
    return std::make_unique<DroneBuddyAbility>(*this, _droneBuddy);
}

DroneBuddyAbility::DroneBuddyAbility(const AbilityConfig& config, Template<DroneBuddy> droneBuddyTemplate)
    : Ability(config)
    , _droneBuddyTemplate(droneBuddyTemplate)
{
}

void DroneBuddyAbility::UpdateAbility(const AbilityContext& context)
{
    for (const Ref<DroneBuddy>& drone : _droneBuddyInstances)
        drone->UpdateDrone(context.DeltaTime);
}

void DroneBuddyAbility::OnStackChange(const AbilityContext& context)
{
    // This only tops up: going from 1 stack to 3 spawns two drones, while a lower count removes
    // none.
    while (std::ssize(_droneBuddyInstances) < Stacks) {
        const std::size_t index = _droneBuddyInstances.size();
        DroneBuddy& drone = _droneBuddyTemplate.Instantiate();
        drone.SetCustomDamageDealer(context.DamageDealer);
        // Stacks can be granted past the maximum, so a fourth drone (index 3) shares the first
        // offset instead of reading beyond the array.
        drone.SetTargetToFollow(*context.Player, FollowOffsets[index < FollowOffsets.size() ? index : 0]);
        _droneBuddyInstances.emplace_back(drone);
    }
}

void DroneBuddyAbility::Deactivate(const AbilityContext&)
{
    // The list is emptied before the first drone is destroyed, so it holds no leftover references
    // afterwards.
    for (const Ref<DroneBuddy>& drone : std::exchange(_droneBuddyInstances, {})) {
        if (drone)
            drone->Object().Destroy();
    }
}

}
