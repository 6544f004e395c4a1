/*
 * Gives abilities their shared queries and actions between Self and Target. Positions are read
 * afresh on each call, so answers follow both units as they move during a performance. Target is
 * dereferenced without a check everywhere but in PlaySound, so a caller that may have no target
 * must test for it first.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbility.h"

#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Gameplay/Units/Components/Movements/IPushable.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

float EnemyAbilityUsageContext::DistanceToTarget() const
{
    return Distance(Self->Position(), Target->Position());
}

Vec3 EnemyAbilityUsageContext::DirectionToTarget() const
{
    return Normalized(Target->Position() - Self->Position());
}

Quat EnemyAbilityUsageContext::RotationToTarget() const
{
    return LookRotation(Flatten(Target->Position() - Self->Position()));
}

bool EnemyAbilityUsageContext::IsTargetObstructed() const
{
    return Obstacles::IsWayBlocked(Self->Position(), Target->Position());
}

void EnemyAbilityUsageContext::TurnToTarget(float maxDegrees) const
{
    // A cap per call, not a speed: at 180 degrees a second and a step of 0.02 s, a caller passes
    // 3.6.
    Self->Object().SetRotation(RotateTowards(Self->Rotation(), RotationToTarget(), maxDegrees));
}

void EnemyAbilityUsageContext::HitTarget(float damage, Vec3 push) const
{
    Target->Health().DealDamage(damage, EDamageType::Regular);
    // The push is optional; a target without an IPushable still takes the damage.
    if (auto* pushable = Target->GetComponent<IPushable>())
        pushable->Push(push);
}

void EnemyAbilityUsageContext::PlaySound(std::string_view key) const
{
    if (!key.empty())
        SoundPlayer->PlaySound(key, Self->Position(), 1, ESoundSource::Gameplay);
}

void EnemyAbility::DestroyIfAny(const Ref<SceneObject>& object)
{
    if (object)
        object->Destroy();
}

void EnemyAbilityConfig::Describe(Fields& fields)
{
    fields.Data("cooldown", Cooldown);
    fields.Check(Cooldown >= 0, "cooldown", "0 or more");
}

}
