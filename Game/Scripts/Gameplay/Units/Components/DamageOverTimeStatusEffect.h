/*
 * Pairs the shared settings of a damage-over-time effect with the running effect made from them.
 * The settings stay in the config, while the effect holds its own countdown and the dealer its
 * damage goes through.
 */
#pragma once

#include "Game/Scripts/Gameplay/Units/Components/Attacks/CustomDamageDealer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ICustomDamageDealerReceiver.h"
#include "Game/Scripts/Gameplay/Units/Components/StatusEffectConfig.h"

namespace Game::Scripts::Gameplay::Units::Components {

/// Data: `duration`, `tickDamage`, `tickInterval`.
class DamageOverTimeStatusEffectConfig final : public StatusEffectConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<StatusEffect> CreateNewStatusEffect() const override;

    float TickDamage = 0;
    // At 0 the countdown has run out at every update, so each one deals damage.
    float TickInterval = 0; ///< Game seconds.
};

/// Hurts its unit at intervals, at most once an update.
class DamageOverTimeStatusEffect final : public StatusEffect, public ICustomDamageDealerReceiver {
public:
    explicit DamageOverTimeStatusEffect(const DamageOverTimeStatusEffectConfig& config);

    void OnApply(const StatusEffectContext& context) override;
    void OnUpdate(const StatusEffectContext& context) override;
    void OnRemove(const StatusEffectContext&) override { }
    void SetCustomDamageDealer(CustomDamageDealer& damageDealer) override { _damageDealer = &damageDealer; }

private:
    // Held by reference, so the config must outlive the effects it creates.
    const DamageOverTimeStatusEffectConfig& _config;
    float _timeUntilNextTick = 0;
    // Starts at the shared empty dealer, so ticks need no null check. A dealer set later is not
    // owned and must outlive its use here.
    CustomDamageDealer* _damageDealer = &CustomDamageDealer::Empty();
};

}
