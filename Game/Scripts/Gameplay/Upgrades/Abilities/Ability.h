#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityConfig.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/AbilityContext.h"

#include <string>

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

/// One of the player's stacking powers. It keeps time by summing the context's delta, so it stops with the game loop.
class Ability {
public:
    explicit Ability(const AbilityConfig& config);
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;
    virtual ~Ability() = default;

    const AbilityConfig& GetConfig() const { return _config; }
    /// Translated at the first call.
    const std::string& GetName() const;
    const std::string& GetDescription() const;

    /// The most stacks that offers may grant.
    virtual int GetMaxActivations() const = 0;
    /// Once, when it is first granted; Stacks is set by then.
    virtual void Activate(const AbilityContext&) { }
    virtual void UpdateAbility(const AbilityContext&) { }
    virtual void OnStackChange(const AbilityContext&) { }
    /// Removes its objects, buffs and models.
    virtual void Deactivate(const AbilityContext&) { }

    const Sprite* Icon;
    const Sprite* MiniIcon;
    int Stacks = 1;

private:
    const AbilityConfig& _config;
    mutable std::string _name;
    mutable std::string _description;
};

}
