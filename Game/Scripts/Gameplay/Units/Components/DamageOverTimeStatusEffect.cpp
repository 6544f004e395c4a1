/*
 * Deals fixed damage to the affected unit at a steady interval. The config creates the effect and
 * keeps the numbers; OnApply starts the countdown, and OnUpdate runs it together with the effect's
 * remaining time.
 */
#include "Game/Scripts/Gameplay/Units/Components/DamageOverTimeStatusEffect.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units::Components {

void DamageOverTimeStatusEffectConfig::Describe(Fields& fields)
{
    StatusEffectConfig::Describe(fields);
    fields.Required("tickDamage", TickDamage);
    fields.Required("tickInterval", TickInterval);
}

std::unique_ptr<StatusEffect> DamageOverTimeStatusEffectConfig::CreateNewStatusEffect() const
{
    return std::make_unique<DamageOverTimeStatusEffect>(*this);
}

DamageOverTimeStatusEffect::DamageOverTimeStatusEffect(const DamageOverTimeStatusEffectConfig& config)
    : StatusEffect(config.Duration)
    , _config(config)
{
}

void DamageOverTimeStatusEffect::OnApply(const StatusEffectContext&)
{
    // The first damage comes after a full interval, not on applying.
    _timeUntilNextTick = _config.TickInterval;
}

void DamageOverTimeStatusEffect::OnUpdate(const StatusEffectContext& context)
{
    TimeLeft -= context.DeltaTime;
    _timeUntilNextTick -= context.DeltaTime;
    if (_timeUntilNextTick > 0)
        return;
    // Starts afresh instead of carrying the overshoot: with an interval of 0.5, an update of 0.6
    // ticks once and the next tick is 0.5 away.
    _timeUntilNextTick = _config.TickInterval;
    _damageDealer->DealDamage(context.Unit->Health(), _config.TickDamage, EDamageType::Regular);
}

}
