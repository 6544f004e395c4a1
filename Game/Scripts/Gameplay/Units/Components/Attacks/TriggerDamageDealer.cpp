#include "Game/Scripts/Gameplay/Units/Components/Attacks/TriggerDamageDealer.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/Collider.h"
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
    if (IsEnabled())
        Strike(other, _onEnterDamage);
}

void TriggerDamageDealer::OnTriggerStay(Collider& other)
{
    if (_tickDamage == 0 || !IsEnabled() || Time::Now() - _lastTimeTicked < _tickIntervals)
        return;
    _lastTimeTicked = Time::Now();
    Strike(other, _tickDamage);
}

void TriggerDamageDealer::Strike(Collider& other, float damage)
{
    if (Unit* unit = other.GetComponent<Unit>(); unit && _mask.Contains(other.Layer()))
        DealDamage(*unit, damage);
}

}
