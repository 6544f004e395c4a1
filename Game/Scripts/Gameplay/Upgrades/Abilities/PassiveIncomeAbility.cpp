/*
 * Spawns a currency pickup at intervals, in a random direction at a fixed distance from the
 * origin. The ability keeps no reference to a pickup once it is spawned.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/PassiveIncomeAbility.h"

#include "Game/Scripts/Economy/CurrencyPickup.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float RingRadius = 7;

}

void PassiveIncomeAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("currencyTemplate", _currencyTemplate);
    fields.Data("spawnInterval", _spawnInterval);
}

std::unique_ptr<Ability> PassiveIncomeAbilityConfig::CreateAbility() const
{
    return std::make_unique<PassiveIncomeAbility>(*this, _currencyTemplate, _spawnInterval);
}

PassiveIncomeAbility::PassiveIncomeAbility(
    const AbilityConfig& config, Template<CurrencyPickup> currencyTemplate, float baseSpawnInterval)
    : Ability(config)
    , _currencyTemplate(currencyTemplate)
    , _baseSpawnInterval(baseSpawnInterval)
{
}

void PassiveIncomeAbility::UpdateAbility(const AbilityContext& context)
{
    _timer += context.DeltaTime;
    // A base interval of 0.5 gives 0.25 s between pickups at two stacks. Stacks is read on each
    // update, so a new stack shortens the wait already running.
    if (_timer <= _lastTimeSpawnedCurrency + _baseSpawnInterval / static_cast<float>(Stacks))
        return;
    const float x = Random().Range(-1, 1);
    const float z = Random().Range(-1, 1);
    // Only the direction of the random pair matters, since its length is scaled to the ring's
    // radius. The position does not depend on the player.
    _currencyTemplate.Instantiate(Normalized(Vec3(x, 0, z)) * RingRadius);
    _lastTimeSpawnedCurrency = _timer;
}

}
