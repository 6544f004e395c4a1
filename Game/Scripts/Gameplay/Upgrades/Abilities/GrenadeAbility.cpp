/*
 * Throws grenades in volleys. The update waits out the long interval, loads one grenade for each
 * stack, then lets them go one at a time with the short interval between them. Both waits are
 * measured from the last successful throw on the ability's own timer.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/GrenadeAbility.h"

#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/EnemySearch.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Grenade.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void GrenadeAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("grenade", _grenade);
    fields.Required("throwDistance", _throwDistance);
    fields.Required("timeBetweenGrenades", _timeBetweenGrenades);
    fields.Required("timeBetweenMultipleGrenadeInstances", _timeBetweenMultipleGrenadeInstances);
}

std::unique_ptr<Ability> GrenadeAbilityConfig::CreateAbility() const
{
    return std::make_unique<GrenadeAbility>(
        *this, _grenade, _throwDistance, _timeBetweenGrenades, _timeBetweenMultipleGrenadeInstances);
}

GrenadeAbility::GrenadeAbility(const AbilityConfig& config, Template<Grenade> grenade, float throwDistance,
    float grenadeThrowInterval, float multipleGrenadeThrowInterval)
    : Ability(config)
    , _grenade(grenade)
    , _throwDistance(throwDistance)
    , _grenadeThrowInterval(grenadeThrowInterval)
    , _multipleGrenadeThrowInterval(multipleGrenadeThrowInterval)
{
}

void GrenadeAbility::UpdateAbility(const AbilityContext& context)
{
    _timer += context.DeltaTime;
    if (_currentGrenadeCount <= 0) {
        // This step only loads the volley; the first throw comes in a later update. With an
        // interval of 5 and a last throw at 10, loading happens once the timer is past 15.
        if (_timer > _lastTimeThrewGrenade + _grenadeThrowInterval)
            _currentGrenadeCount = Stacks;
    } else if (_timer > _lastTimeThrewGrenade + _multipleGrenadeThrowInterval) {
        TryThrow(context);
    }
}

void GrenadeAbility::TryThrow(const AbilityContext& context)
{
    const Vec3 origin = context.Player->Position();
    const Unit* enemy = FindClosestEnemy(context.UnitsLifetimeController, origin, _throwDistance);
    // Neither the count nor the throw time has changed yet, so the same grenade is tried again on
    // the next update until an enemy is in range.
    if (!enemy)
        return;
    Grenade& grenade = _grenade.Instantiate(origin);
    grenade.SetCustomDamageDealer(context.DamageDealer);
    // The target is the enemy's position at the moment of the throw.
    grenade.ReceivePosition(enemy->Position());
    _lastTimeThrewGrenade = _timer;
    --_currentGrenadeCount;
}

}
