#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

#include <memory>
#include <vector>

namespace Game::Scripts::Gameplay::Units::Components::Attacks {
class PlayerAbilityDamageDealer;
}

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class AbilityStatusDisplayWindow;

/// Holds the player's abilities, stacks them, and steps them in the order in which they were first granted.
class PlayerAbilityUser {
public:
    /// Set by the story for the length of a wave or of the boss fight. It goes off with the scene.
    static inline bool IsActiveCombat = false;

    /// The status window is asked for so that it is created with the abilities.
    PlayerAbilityUser(AbilityStatusDisplayWindow& abilityStatusDisplayWindow, FixAnObjectGoal& goal,
        UnitsLifetimeController& unitsLifetimeController, ISoundPlayer& soundPlayer,
        PlayerAbilityDamageDealer& playerAbilityDamageDealer, PlayerUnit& playerUnit);
    ~PlayerAbilityUser();

    /// Grants one more stack, even past the maximum.
    void ActivateAbility(const AbilityConfig& abilityConfig);
    /// Sets the stacks, creating the ability when it is absent.
    void AddAbility(PlayerUnit& player, const AbilityConfig& abilityConfig, int stacks);
    void RemoveAbility(const AbilityConfig& abilityConfig);
    bool CanAddThisAbility(const AbilityConfig* abilityConfig) const;
    /// 0 for an ability that was never granted.
    int StacksOf(const AbilityConfig& abilityConfig) const;

    void UpdateAbilities(float deltaTime);
    /// Stops every ability for good. They stay listed, and deactivating or updating them again does nothing.
    void DeactivateAbilities();
    void Dispose();

    const std::vector<const Ability*>& GetActiveAbilities() const { return _activeAbilitiesList; }

private:
    struct AbilityWithContext {
        void Deactivate();

        std::unique_ptr<Abilities::Ability> Ability;
        AbilityContext Context;
        bool IsDeactivated = false;
    };

    AbilityWithContext* Find(const AbilityConfig& abilityConfig) const;

    std::vector<const Ability*> _activeAbilitiesList;
    std::vector<std::unique_ptr<AbilityWithContext>> _activeAbilities; ///< In the same order.
    Ref<FixAnObjectGoal> _goal;
    UnitsLifetimeController& _unitsLifetimeController;
    ISoundPlayer& _soundPlayer;
    PlayerAbilityDamageDealer& _playerAbilityDamageDealer;
    Ref<PlayerUnit> _playerUnit;
};

}
