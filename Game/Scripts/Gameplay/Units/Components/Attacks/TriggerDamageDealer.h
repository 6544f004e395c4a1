#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ConfiguredEvent.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A trigger that hurts the units that enter it, and at intervals one of those that stay.
/// Data: `onEnterDamage`, `tickDamage` (0 for no ticks), `tickIntervals`, `damageType`, `mask`, `onHit`.
class TriggerDamageDealer : public Component, public ICustomDamageDealerReceiver, public IContactListener {
public:
    void Describe(Fields& fields) override;

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }
    void DealDamage(Unit& unit, float damage);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    ConfiguredEvent OnHit;

private:
    /// Null for a collider that it does not hurt.
    Unit* VictimOf(const Collider& other) const;

    float _onEnterDamage = 0;
    float _tickIntervals = 0; ///< Scaled seconds.
    float _tickDamage = 0;
    EDamageType _damageType = EDamageType::Regular;
    LayerMask _mask;
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
    float _lastTimeTicked = 0;
};

}
