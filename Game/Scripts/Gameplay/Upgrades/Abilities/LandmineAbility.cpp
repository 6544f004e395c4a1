/*
 * Lays mines at the player's position on a countdown that shortens as stacks rise. Activation sets
 * a short first delay, and each mine laid restarts the countdown. The mines are remembered so that
 * deactivation can destroy those still in the scene.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/LandmineAbility.h"

#include "Game/Scripts/Gameplay/Units/Components/Attacks/Landmine.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

constexpr float FirstDelay = 1;
constexpr float IntervalAtOneStack = 10;

}

void LandmineAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("landmine", _landmine);
}

std::unique_ptr<Ability> LandmineAbilityConfig::CreateAbility() const
{
    return std::make_unique<LandmineAbility>(*this, _landmine);
}

LandmineAbility::LandmineAbility(const AbilityConfig& config, Template<Landmine> landmineTemplate)
    : Ability(config)
    , _landmineTemplate(landmineTemplate)
{
}

void LandmineAbility::Activate(const AbilityContext&)
{
    _timeUntilNextLandmine = FirstDelay;
}

void LandmineAbility::UpdateAbility(const AbilityContext& context)
{
    _timeUntilNextLandmine -= context.DeltaTime;
    // The countdown goes on outside combat, so a mine that fell due in a quiet spell is laid on
    // the first update of the next fight.
    if (_timeUntilNextLandmine > 0 || !context.IsActiveCombat)
        return;
    // One stack gives 10 s, two give 5 s and three about 3.3 s. A new stack takes effect from the
    // next mine, as the running countdown is not shortened.
    _timeUntilNextLandmine = IntervalAtOneStack / static_cast<float>(Stacks);

    Landmine& mine = _landmineTemplate.Instantiate(context.Player->Position());
    mine.SetCustomDamageDealer(context.DamageDealer);
    // Dropping the mines that are gone keeps the list from growing throughout a long fight.
    std::erase_if(_landmineInstances, [](const Ref<Landmine>& laid) { return !laid; });
    _landmineInstances.emplace_back(mine);
}

void LandmineAbility::Deactivate(const AbilityContext&)
{
    for (const Ref<Landmine>& mine : std::exchange(_landmineInstances, {})) {
        if (mine)
            mine->Object().Destroy();
    }
}

}
