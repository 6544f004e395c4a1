/*
 * Performs a melee strike on a fixed timeline: the animation and sound start at once, the damage
 * falls due partway, and the rest is recovery. Reach is tested twice, to begin and again when the
 * blow lands, and losing the target ends the attack early.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/MeleeAttackEnemyAbility.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyModel.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {
// Seconds from BeginPerform, as is the total below, which therefore includes this delay.
constexpr float DelayBeforeDamage = 0.6f;
constexpr float TotalAttackTime = 1.5f;
}

void MeleeAttackEnemyAbilityConfig::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Required("damage", Damage);
    fields.Required("attackDistance", AttackDistance);
    fields.Data("pushPower", PushPower);
}

std::unique_ptr<EnemyAbility> MeleeAttackEnemyAbilityConfig::GenerateNewAbility() const
{
    return std::make_unique<MeleeAttackEnemyAbility>(*this);
}

bool MeleeAttackEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    return context.DistanceToTarget() < _config.AttackDistance;
}

void MeleeAttackEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    _isBeingPerformed = true;
    _counter = 0;
    context.Self->Model()->SetAttack();
    context.SoundPlayer->PlaySound("zombie_attack", ESoundSource::Gameplay);
}

void MeleeAttackEnemyAbility::Perform(const EnemyAbilityUsageContext& context)
{
    const float before = std::exchange(_counter, _counter + context.DeltaTime);
    // HasReached holds for a single step, such as 0.59 to 0.61, so a strike can hit only once.
    if (context.Target && HasReached(before, _counter, DelayBeforeDamage)
        && context.DistanceToTarget() < _config.AttackDistance)
        context.HitTarget(_config.Damage, context.DirectionToTarget() * _config.PushPower);
    // Decided after the hit, so one long step that passes both moments still deals its damage.
    _isBeingPerformed = context.Target && _counter <= TotalAttackTime;
}

}
