/*
 * Ties a chainsaw object to the life of an ability. The config hands its template to the ability;
 * Activate creates the instance and gives it dealer, target and level, UpdateAbility passes on
 * time and combat state, and Deactivate destroys it.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/ChainsawAbility.h"

#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Chainsaw.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

void ChainsawAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("chainsaw", _chainsaw);
}

std::unique_ptr<Ability> ChainsawAbilityConfig::CreateAbility() const
{
    return std::make_unique<ChainsawAbility>(*this, _chainsaw);
}

ChainsawAbility::ChainsawAbility(const AbilityConfig& config, Template<Chainsaw> chainsawTemplate)
    : Ability(config)
    , _chainsawTemplate(chainsawTemplate)
{
}

void ChainsawAbility::Activate(const AbilityContext& context)
{
    _chainsawInstance = _chainsawTemplate.Instantiate(context.Player->Position());
    _chainsawInstance->SetCustomDamageDealer(context.DamageDealer);
    _chainsawInstance->SetFollowTarget(context.Player->Object());
    // Stacks gained earlier count at once; later ones arrive through OnStackChange.
    _chainsawInstance->SetLevel(Stacks);
}

void ChainsawAbility::UpdateAbility(const AbilityContext& context)
{
    // There is no instance before Activate, so updates until then do nothing.
    if (_chainsawInstance)
        _chainsawInstance->UpdateChainsaw(context.DeltaTime, context.IsActiveCombat);
}

void ChainsawAbility::OnStackChange(const AbilityContext&)
{
    if (_chainsawInstance)
        _chainsawInstance->SetLevel(Stacks);
}

void ChainsawAbility::Deactivate(const AbilityContext&)
{
    // The chainsaw is an object of its own in the scene and would otherwise outlast the ability.
    if (_chainsawInstance)
        _chainsawInstance->Object().Destroy();
}

}
