#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Ability.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

class Grenade;

class GrenadeAbilityConfig final : public AbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<Ability> CreateAbility() const override;

private:
    Template<Grenade> _grenade;
    float _throwDistance = 0;
    float _timeBetweenGrenades = 0;
    float _timeBetweenMultipleGrenadeInstances = 0;
};

/// Volleys of grenades at the nearest enemy, one for each stack. A volley waits for as long as none is in range.
class GrenadeAbility final : public Ability {
public:
    GrenadeAbility(const AbilityConfig& config, Template<Grenade> grenade, float throwDistance,
        float grenadeThrowInterval, float multipleGrenadeThrowInterval);

    int GetMaxActivations() const override { return 3; }
    void UpdateAbility(const AbilityContext& context) override;

private:
    void TryThrow(const AbilityContext& context);

    Template<Grenade> _grenade;
    float _throwDistance;
    float _grenadeThrowInterval;
    float _multipleGrenadeThrowInterval;
    float _lastTimeThrewGrenade = 0;
    int _currentGrenadeCount = 0; ///< Left in the volley.
    float _timer = 0;
};

}
