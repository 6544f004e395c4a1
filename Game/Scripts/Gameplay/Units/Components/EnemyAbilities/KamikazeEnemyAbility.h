/*
 * Pairs the settings of a self-destruction with the ability that GenerateNewAbility builds from
 * them.
 */
#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

class KamikazeSuicide final : public EnemyAbilityConfig {
public:
    void Describe(Fields& fields) override;
    std::unique_ptr<EnemyAbility> GenerateNewAbility() const override;

    // Exclusive: with 2, a target at 1.9 sets it off and one at exactly 2 does not.
    float ActivationDistance = 0;
    Template<> Explosion;
};

/// Dies next to the target and leaves an explosion, in place of its death abilities.
class KamikazeEnemyAbility final : public EnemyAbility {
public:
    explicit KamikazeEnemyAbility(const KamikazeSuicide& config);

    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const override;
    void BeginPerform(const EnemyAbilityUsageContext& context) override;

    float ActivationDistance() const { return _config.ActivationDistance; }

private:
    // Held by reference, so the config must outlive every ability made from it.
    const KamikazeSuicide& _config;
};

}
