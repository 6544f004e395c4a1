#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Healths/IDamageable.h"

namespace Game::Scripts::Effects {
class DamageNumbers;
}
namespace Game::Scripts::Gameplay::Units {
class Unit;
class UnitSimpleBuffs;
}
namespace Game::Scripts::Gameplay::Units::Components::Movements {
class UnitMovement;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

struct CritInfo {
    Ref<IDamageable> Receiver;
};

/// Turns the nominal damage of something that the player caused into the real hit: crit, buffs, push and number.
/// Without the player as its source it deals the damage unchanged.
class CustomDamageDealer {
public:
    /// Raised by every dealer, before the damage is dealt.
    static inline Event<CritInfo> Crit;

    /// What a damaging object uses until it is handed a dealer.
    static CustomDamageDealer& Empty();

    CustomDamageDealer() = default;
    CustomDamageDealer(DamageNumbers& damageNumbers, Color defaultDamageColor, Color increasedDamageColor);
    CustomDamageDealer(const CustomDamageDealer&) = delete;
    CustomDamageDealer& operator=(const CustomDamageDealer&) = delete;

    void SetSource(Unit& source);
    void SetPushPower(float pushBack) { _pushPower = pushBack; }
    void ToggleDamageNumbers(bool enable) { _enableDamageNumbers = enable; }
    Color IncreasedDamageColor() const { return _increasedDamageColor; }

    void DealDamage(IDamageable& damageable, float defaultDamage, EDamageType damageType);
    /// Gives this dealer to an object, if it is an ICustomDamageDealerReceiver.
    void HandTo(SceneObject& object);

private:
    bool RollCrit(const IDamageable& damageable) const;
    float Buffed(float damage) const;
    void PushAway(SceneObject& target) const;
    void ShowNumber(const SceneObject& target, float damage) const;

    const UnitSimpleBuffs* _simpleBuffs = nullptr; ///< The source's; readable only while its movement lives.
    Ref<UnitMovement> _unitMovement;
    float _pushPower = 0;
    DamageNumbers* _damageNumbers = nullptr;
    bool _enableDamageNumbers = true;
    Color _defaultDamageColor;
    Color _increasedDamageColor;
};

}
