/*
 * Owns the granted abilities and drives their life cycle. A config is looked up by identity: an
 * unknown one creates an entry with its own context and is activated, a known one has its stacks
 * changed. Updates refresh each context before stepping the ability, and a flag on the entry ends
 * its updates once it is deactivated.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PlayerAbilityUser.h"

#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/PlayerAbilityDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

PlayerAbilityUser::PlayerAbilityUser(AbilityStatusDisplayWindow&, FixAnObjectGoal& goal,
    UnitsLifetimeController& unitsLifetimeController, ISoundPlayer& soundPlayer,
    PlayerAbilityDamageDealer& playerAbilityDamageDealer, PlayerUnit& playerUnit)
    : _goal(goal)
    , _unitsLifetimeController(unitsLifetimeController)
    , _soundPlayer(soundPlayer)
    , _playerAbilityDamageDealer(playerAbilityDamageDealer)
    , _playerUnit(playerUnit)
{
}

PlayerAbilityUser::~PlayerAbilityUser()
{
    Dispose();
}

void PlayerAbilityUser::ActivateAbility(const AbilityConfig& abilityConfig)
{
    AddAbility(*_playerUnit, abilityConfig, StacksOf(abilityConfig) + 1);
}

void PlayerAbilityUser::AddAbility(PlayerUnit& player, const AbilityConfig& abilityConfig, int stacks)
{
    if (AbilityWithContext* entry = Find(abilityConfig)) {
        // A deactivated ability still records its stacks, but gets no call that might spawn things
        // again.
        entry->Ability->Stacks = stacks;
        if (!entry->IsDeactivated)
            entry->Ability->OnStackChange(entry->Context);
        return;
    }

    const AbilityContext context{player, _goal, _unitsLifetimeController, _soundPlayer, _playerAbilityDamageDealer};
    // Each entry has its own allocation, so this reference and the pointers in the other list stay
    // valid when the vector grows.
    AbilityWithContext& entry =
        *_activeAbilities.emplace_back(std::make_unique<AbilityWithContext>(abilityConfig.CreateAbility(), context));
    _activeAbilitiesList.push_back(entry.Ability.get());
    // Stacks must be set before Activate, because some abilities spawn up to that count there.
    entry.Ability->Stacks = stacks;
    entry.Ability->Activate(entry.Context);
}

void PlayerAbilityUser::RemoveAbility(const AbilityConfig& abilityConfig)
{
    AbilityWithContext* entry = Find(abilityConfig);
    if (!entry)
        return;
    // The order matters: the entry is still used by this step and the next, and the last one
    // destroys it.
    entry->Deactivate();
    std::erase(_activeAbilitiesList, entry->Ability.get());
    std::erase_if(_activeAbilities, [entry](const auto& other) { return other.get() == entry; });
}

bool PlayerAbilityUser::CanAddThisAbility(const AbilityConfig* abilityConfig) const
{
    if (!abilityConfig)
        return false;
    const AbilityWithContext* entry = Find(*abilityConfig);
    return !entry || entry->Ability->Stacks < entry->Ability->GetMaxActivations();
}

int PlayerAbilityUser::StacksOf(const AbilityConfig& abilityConfig) const
{
    const AbilityWithContext* entry = Find(abilityConfig);
    return entry ? entry->Ability->Stacks : 0;
}

void PlayerAbilityUser::UpdateAbilities(float deltaTime)
{
    // The index and the fresh size check let an update grant another ability without breaking the
    // loop; the newcomer is then stepped in the same pass.
    for (std::size_t i = 0; i < _activeAbilities.size(); ++i) {
        AbilityWithContext& entry = *_activeAbilities[i];
        if (entry.IsDeactivated)
            continue;
        entry.Context.DeltaTime = deltaTime;
        entry.Context.IsActiveCombat = IsActiveCombat;
        entry.Ability->UpdateAbility(entry.Context);
    }
}

void PlayerAbilityUser::DeactivateAbilities()
{
    for (const auto& entry : _activeAbilities)
        entry->Deactivate();
}

void PlayerAbilityUser::Dispose()
{
    DeactivateAbilities();
    // The flag is static and outlives this object, so without the reset combat would carry over to
    // the next user.
    IsActiveCombat = false;
}

PlayerAbilityUser::AbilityWithContext* PlayerAbilityUser::Find(const AbilityConfig& abilityConfig) const
{
    for (const auto& entry : _activeAbilities) {
        // Compares addresses, not contents: a copy of a config counts as a different ability.
        if (&entry->Ability->GetConfig() == &abilityConfig)
            return entry.get();
    }
    return nullptr;
}

void PlayerAbilityUser::AbilityWithContext::Deactivate()
{
    // The flag is set before the call, so the ability's hook runs once even if Dispose is followed
    // by the destructor or by RemoveAbility.
    if (!std::exchange(IsDeactivated, true))
        Ability->Deactivate(Context);
}

}
