/*
 * Blows the enemy up as soon as the target is near enough. The whole act happens in BeginPerform
 * and _isBeingPerformed stays false, so there is nothing to step afterwards.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/KamikazeEnemyAbility.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {
constexpr float FixedCooldown = 0.1f;
constexpr float LethalDamage = 99999;
}

void KamikazeSuicide::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Required("activationDistance", ActivationDistance);
    fields.Required("explosion", Explosion);
    fields.Check(static_cast<bool>(Explosion), "explosion", "a template");
}

std::unique_ptr<EnemyAbility> KamikazeSuicide::GenerateNewAbility() const
{
    return std::make_unique<KamikazeEnemyAbility>(*this);
}

// The cooldown that the base config reads is not used; the fixed one takes its place.
KamikazeEnemyAbility::KamikazeEnemyAbility(const KamikazeSuicide& config)
    : EnemyAbility(FixedCooldown)
    , _config(config)
{
}

bool KamikazeEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    return context.DistanceToTarget() < _config.ActivationDistance;
}

void KamikazeEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    _config.Explosion.Instantiate(context.Self->Position());
    context.Self->Health().DealDamage(LethalDamage, EDamageType::Regular);
    // This drops the death abilities and also this ability's own list entry. The scheduler's
    // shared pointer keeps the object alive until the call returns.
    context.Self->AbilityUser().Clear();
}

}
