/*
 * Declares a timed area attack that can be adjusted from outside through two interfaces, one for
 * the damage dealer and one for the damage amount. Both setters only store a value that
 * OnTriggerEnter reads at each contact, so they affect later hits and not earlier ones.
 */
#pragma once

#include "Engine/Physics/IContactListener.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/IDamageOverrideReceiver.h"

namespace Game::Scripts::Gameplay {
class IGameTimeProvider;
}

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// A short-lived trigger that hurts and pushes whatever enters it, once for each entry.
class AnimatedColliderAttack final : public Component,
                                     public ICustomDamageDealerReceiver,
                                     public IDamageOverrideReceiver,
                                     public IContactListener {
public:
    void Describe(Fields& fields) override;

    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _customDamageDealer = &damageDealer; }
    // Describe writes the same field, so an override holds only if it comes after the data is
    // read.
    void OverrideDamage(float damage) override { _damage = damage; }

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void Tick(float deltaTime);

    IGameTimeProvider* _gameTimeProvider = nullptr;
    LayerMask _mask;
    float _damage = 0;
    EDamageType _damageType = EDamageType::Regular;
    float _disposeTime = 0; ///< Seconds of game time.
    float _pushPower = 0;
    float _timer = 0;
    // Starts at the shared dealer without a source, so contacts need no null check.
    CustomDamageDealer* _customDamageDealer = &CustomDamageDealer::Empty();
};

}
