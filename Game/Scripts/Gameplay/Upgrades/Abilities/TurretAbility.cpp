/*
 * Puts one turret into the scene for each stack and drives them by hand. The config passes its
 * turret template to the ability it creates. OnStackChange fills the list that UpdateAbility walks
 * each time, and Deactivate empties it.
 */
#include "Game/Scripts/Gameplay/Upgrades/Abilities/TurretAbility.h"

#include "Game/Scripts/Gameplay/LevelGoals/FixAnObjectGoal.h"
#include "Game/Scripts/Gameplay/Upgrades/Abilities/Turret.h"

namespace Game::Scripts::Gameplay::Upgrades::Abilities {

namespace {

/// From the car, in world axes. The last serves for all further turrets.
constexpr std::array Placements{Vec3{0.5f, 1, 0}, Vec3{-0.5f, 1, 0}, Vec3{0, 1, 0}};

}

void TurretAbilityConfig::Describe(Fields& fields)
{
    AbilityConfig::Describe(fields);
    fields.Required("turret", _turret);
}

std::unique_ptr<Ability> TurretAbilityConfig::CreateAbility() const
{
    return std::make_unique<TurretAbility>(*this, _turret);
}

TurretAbility::TurretAbility(const AbilityConfig& config, Template<Turret> turretTemplate)
    : Ability(config)
    , _turretTemplate(turretTemplate)
{
}

void TurretAbility::UpdateAbility(const AbilityContext& context)
{
    for (const Ref<Turret>& turret : _turretInstances)
        turret->UpdateTurret(context.DeltaTime);
}

void TurretAbility::OnStackChange(const AbilityContext& context)
{
    // Adds just the missing turrets, so a repeated call with the same Stacks spawns nothing, and a
    // smaller count removes none.
    while (std::ssize(_turretInstances) < Stacks) {
        // The list size is the index of the next turret: the third takes entry 2, and a fourth is
        // held at 2 as well.
        const Vec3 offset = Placements[std::min(_turretInstances.size(), Placements.size() - 1)];
        _turretInstances.emplace_back(_turretTemplate.Instantiate(context.Goal->CarTransform().Position() + offset));
    }
}

void TurretAbility::Deactivate(const AbilityContext&)
{
    // The list is emptied before the turrets go, so no reference to a destroyed one stays behind
    // for UpdateAbility.
    for (const Ref<Turret>& turret : std::exchange(_turretInstances, {})) {
        if (turret)
            turret->Object().Destroy();
    }
}

}
