/*
 * Lets an enemy stop and draw nearby money into its own drop. The config makes the ability,
 * CanBeUsedNowIfIsOfCooldown looks for something to collect, and BeginPerform halts the enemy.
 * Perform then pulls the coins in, update after update, until a search finds nothing in reach.
 */
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/CollectMoneyEnemyAbility.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Fields.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/Units/Components/GoblinModel.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitDrop.h"
#include "Game/Scripts/Gameplay/Units/EnemyUnit.h"

#include <stdexcept>

namespace Game::Scripts::Gameplay::Units::Components::EnemyAbilities {

namespace {

// The object of the vacuum particles, which is the point the coins are drawn to. Any other kind of
// model throws, naming the enemy.
SceneObject& NozzleOf(const EnemyUnit& enemy)
{
    const auto* goblin = enemy.Model()->GetComponent<GoblinModel>();
    if (!goblin)
        throw std::logic_error(enemy.Object().Name() + " collects money, so its model must be a GoblinModel");
    return goblin->VacuumParticles->Object();
}

}

void CollectMoneyEnemyAbilityConfig::Describe(Fields& fields)
{
    EnemyAbilityConfig::Describe(fields);
    fields.Required("radius", Radius);
    fields.Required("moneyMask", MoneyMask);
    fields.Data("checkTriggers", CheckTriggers);
    fields.Data("dropMultiplier", DropMultiplier);
}

std::unique_ptr<EnemyAbility> CollectMoneyEnemyAbilityConfig::GenerateNewAbility() const
{
    return std::make_unique<CollectMoneyEnemyAbility>(*this);
}

bool CollectMoneyEnemyAbility::CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext& context) const
{
    // Uses the same centre, radius, mask and trigger mode as Perform, so the ability does not
    // start on something Perform would not look for.
    return Service<PhysicsWorld>().CheckSphere(
        context.Self->Position(), _config.Radius, _config.MoneyMask, _config.CheckTriggers);
}

void CollectMoneyEnemyAbility::BeginPerform(const EnemyAbilityUsageContext& context)
{
    _isBeingPerformed = true;
    context.Self->Movement().SetDestination(std::nullopt);
}

void CollectMoneyEnemyAbility::Perform(const EnemyAbilityUsageContext& context)
{
    SceneObject& nozzle = NozzleOf(*context.Self);
    UnitDrop& drop = context.Self->Drop();
    // Searches again at each update, so coins that arrive meanwhile are drawn in too. The cache
    // holds five colliders, which limits how many are handled at once.
    const std::size_t count = Service<PhysicsWorld>().OverlapSphere(
        context.Self->Position(), _config.Radius, _config.MoneyMask, _overlapCache, _config.CheckTriggers);

    for (const Collider* collider : std::span(_overlapCache).first(count)) {
        auto* coin = collider->GetComponent<CurrencyPickup>();
        if (!coin)
            continue;
        // MagnetToEntity reports through this flag when the coin can be taken; until then the coin
        // is just drawn closer.
        bool canBeConsumed = false;
        coin->MagnetToEntity(nozzle, context.DeltaTime, canBeConsumed, 1);
        if (canBeConsumed) {
            // The callback puts the coin's currency and amount into this enemy's drop.
            coin->PickUp([&drop](ECurrency currency, int amount) { drop.Add({currency, amount}); });
            drop.SetDropMultiplier(_config.DropMultiplier);
        }
    }

    if (count == 0)
        _isBeingPerformed = false;
}

}
