/*
 * Decides what a nominal hit really does. DealDamage takes one of three paths: unchanged damage
 * without a live player source, a fixed critical amount, or buffed damage with a push and a
 * number. Objects get their dealer through HandTo, so one dealer's source and settings apply to
 * everything that holds it.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"

#include "Engine/Core/NumberFormat.h"
#include "Engine/Math/Random.h"
#include "Game/Scripts/Effects/DamageNumbers.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/PlayerUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

namespace {

constexpr float CritDamage = 9999;
// Squared, so it stands for a speed of 0.5.
constexpr float StandingSquaredSpeed = 0.25f;
constexpr float NumberHeight = 2;

}

CustomDamageDealer& CustomDamageDealer::Empty()
{
    // One instance is shared by all that hold no other dealer, so it must stay without a source.
    static CustomDamageDealer defaultDamageDealer;
    return defaultDamageDealer;
}

CustomDamageDealer::CustomDamageDealer(
    DamageNumbers& damageNumbers, Color defaultDamageColor, Color increasedDamageColor)
    : _damageNumbers(&damageNumbers)
    , _defaultDamageColor(defaultDamageColor)
    , _increasedDamageColor(increasedDamageColor)
{
}

void CustomDamageDealer::SetSource(Unit& source)
{
    auto* player = dynamic_cast<PlayerUnit*>(&source);
    // Any other unit clears both pointers, which sends DealDamage down the unchanged path.
    _simpleBuffs = player ? &player->SimpleBuffs() : nullptr;
    _unitMovement = player ? &player->Movement() : nullptr;
}

void CustomDamageDealer::HandTo(SceneObject& object)
{
    if (auto* receiver = object.GetComponent<ICustomDamageDealerReceiver>())
        receiver->SetCustomDamageDealer(*this);
}

void CustomDamageDealer::DealDamage(IDamageable& damageable, float defaultDamage, EDamageType damageType)
{
    if (!_simpleBuffs || !_unitMovement) {
        damageable.DealDamage(defaultDamage, damageType);
    } else if (RollCrit(damageable)) {
        Crit.Raise(CritInfo{damageable});
        damageable.DealDamage(CritDamage, damageType);
    } else {
        const float damage = Buffed(defaultDamage);
        // Push and number come first, because both need the target's position and a deadly hit may
        // take the target away.
        PushAway(damageable.Transform());
        ShowNumber(damageable.Transform(), damage);
        damageable.DealDamage(damage, damageType);
    }
}

bool CustomDamageDealer::RollCrit(const IDamageable& damageable) const
{
    // A target that cannot be struck critically uses up no random number.
    return damageable.CanBeCriticallyStruck()
        && Random().Value() < _simpleBuffs->Normalize01PercentageValue("CritChance");
}

float CustomDamageDealer::Buffed(float damage) const
{
    damage *= _simpleBuffs->GetMultiplierFromPercentageValue("Attack");
    if (SquaredLength(_unitMovement->Velocity()) < StandingSquaredSpeed)
        damage *= _simpleBuffs->GetMultiplierFromPercentageValue("CombatStance");
    return damage;
}

void CustomDamageDealer::PushAway(SceneObject& target) const
{
    if (auto* pushable = target.GetComponent<IPushable>(); pushable && _pushPower > 0)
        pushable->Push(Normalized(target.Position() - _unitMovement->Position()) * _pushPower);
}

void CustomDamageDealer::ShowNumber(const SceneObject& target, float damage) const
{
    // Damage of 1 or more shows no decimals and less shows one, so 12 reads as 12 and 0.4 does not
    // become 0.
    if (_enableDamageNumbers && _damageNumbers)
        _damageNumbers->Show(
            target.Position() + Axis::Up * NumberHeight, FormatFixed(damage, damage >= 1 ? 0 : 1), _defaultDamageColor);
}

}
