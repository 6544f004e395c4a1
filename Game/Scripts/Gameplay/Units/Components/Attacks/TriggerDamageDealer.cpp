/*
 * Hurts units that touch a trigger, once on entry and again at intervals while they stay. Both
 * paths pick the victim through VictimOf and end in DealDamage, which goes through the damage
 * dealer and then raises OnHit.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/TriggerDamageDealer.h"

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Unit.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

void TriggerDamageDealer::Describe(Fields& fields)
{
    fields.Data("onHit", OnHit);
    fields.Data("onEnterDamage", _onEnterDamage);
    fields.Data("tickIntervals", _tickIntervals);
    fields.Data("tickDamage", _tickDamage);
    fields.Data("damageType", _damageType);
    fields.Required("mask", _mask);
}

void TriggerDamageDealer::DealDamage(Unit& unit, float damage)
{
    _damageDealer->DealDamage(unit.Health(), damage, _damageType);
    OnHit.Invoke();
}

void TriggerDamageDealer::OnTriggerEnter(Collider& other)
{
    if (Unit* unit = VictimOf(other); unit && IsEnabled())
        DealDamage(*unit, _onEnterDamage);
}

void TriggerDamageDealer::OnTriggerStay(Collider& other)
{
    // A tick damage of 0 turns ticking off. The time of the last tick is shared by all units
    // inside, not kept for each, and the damage on entry does not reset it.
    if (_tickDamage == 0 || !IsEnabled() || Time::Now() - _lastTimeTicked < _tickIntervals)
        return;
    // Walls and props stay inside too, and must not use the tick up.
    if (Unit* unit = VictimOf(other)) {
        _lastTimeTicked = Time::Now();
        DealDamage(*unit, _tickDamage);
    }
}

Unit* TriggerDamageDealer::VictimOf(const Collider& other) const
{
    // Null for a layer outside the mask or a collider without a unit.
    return _mask.Contains(other.Layer()) ? other.GetComponent<Unit>() : nullptr;
}

}
