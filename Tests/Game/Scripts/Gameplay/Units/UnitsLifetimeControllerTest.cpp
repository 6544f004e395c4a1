/*
 * Drives units by hand-fed time and checks how they leave the registry, answer closest-unit
 * queries, suffer timed damage and hold a search target. Registration order matters, since both
 * the list of survivors and the tie between equally distant units depend on it.
 */
#include "Game/Scripts/Gameplay/Units/Components/DamageOverTimeStatusEffect.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitStatusEffects.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitTargetSearch.h"
#include "Tests/Support/CombatTest.h"

namespace Tests {

using UnitsLifetimeControllerTest = CombatTest;

TEST_F(UnitsLifetimeControllerTest, RemovesNeighbouringDeadInOnePassAndSkipsNoSurvivor)
{
    // The two that die are neighbours in the list: removing one while walking it could skip the
    // other.
    Unit& first = AddTarget({0, 0, 0});
    Unit& second = AddTarget({2, 0, 0});
    Unit& survivor = AddTarget({4, 0, 0});
    Unit& locked = AddTarget({6, 0, 0});
    for (Unit* unit : {&survivor, &locked}) {
        unit->Health().DealDamage(50, EDamageType::Regular);
        unit->Health().SetRegenerationSpeed(10);
    }
    // Both start at 50. One second at speed 10 brings the survivor to 60, while the locked unit
    // stays at 50 but remains listed.
    locked.LockForCutscene = true;
    first.Health().DealDamage(100, EDamageType::Regular);
    second.Health().DealDamage(100, EDamageType::Regular);

    Units().UpdateUnits(1);

    EXPECT_THAT(Units().GetUnits(), testing::ElementsAre(Ref<Unit>(survivor), Ref<Unit>(locked)));
    EXPECT_FALSE(second.Object().IsActive());
    EXPECT_EQ(survivor.Health().CurrentHealth(), 60);
    EXPECT_EQ(locked.Health().CurrentHealth(), 50);
}

TEST_F(UnitsLifetimeControllerTest, TheClosestUnitIsTheFirstRegisteredOfThoseAccepted)
{
    Unit& rejected = AddTarget({1, 0, 0});
    Unit& first = AddTarget({0, 0, 3});
    AddTarget({0, 0, -3});
    Unit* found = nullptr;
    float distance = 0;

    EXPECT_TRUE(Units().TryGetClosestUnit({}, found, distance, [&](Unit& unit) { return &unit != &rejected; }));
    EXPECT_EQ(found, &first);
    EXPECT_EQ(distance, 3);

    // Both outputs still hold the last result here, so a failed query has to clear them.
    EXPECT_FALSE(Units().TryGetClosestUnit({}, found, distance, [](Unit&) { return false; }));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(distance, 0);
}

TEST_F(UnitsLifetimeControllerTest, EffectsTickIndependentlyToTheirLastMomentAndEndWithTheLife)
{
    DamageOverTimeStatusEffectConfig burn;
    burn.Duration = 3;
    burn.TickInterval = 1;
    burn.TickDamage = 5;
    Unit& unit = AddTarget({});
    auto& effects = *unit.GetComponent<UnitStatusEffects>();

    effects.Apply(burn.CreateNewStatusEffect());
    effects.Apply(burn.CreateNewStatusEffect());
    // Each burn ticks three times for 5, the tick at its last second included: 2 * 3 * 5 = 30.
    delta = 1;
    PlayFor(5);
    EXPECT_EQ(Wounds(unit), 30);

    effects.Apply(burn.CreateNewStatusEffect());
    unit.InitializeUnit();
    PlayFor(5);
    EXPECT_EQ(Wounds(unit), 0);
}

TEST_F(UnitsLifetimeControllerTest, ASearchKeepsItsTargetUntilItIsConsumed)
{
    auto& search =
        *Create("components: {UnitTargetSearch: {searchRadius: 3, searchIntervals: 1, layerMask: [EnemyUnits]}}")
             .GetComponent<UnitTargetSearch>();
    Unit& unit = AddTarget({2, 0, 0});

    search.UpdateComponent(0.9f);
    EXPECT_EQ(search.GetTarget(), nullptr);
    // 0.9 + 0.2 passes the interval of 1, so the unit 2 away is found.
    search.UpdateComponent(0.2f);
    unit.Object().SetPosition({20, 0, 0});
    Unit& other = AddTarget({-2, 0, 0});
    search.UpdateComponent(5);
    EXPECT_EQ(search.GetTarget(), &unit);

    search.ConsumeTarget();
    // Far less than the interval is enough, because the waiting time had already run out while the
    // old target was held.
    search.UpdateComponent(0.1f);
    EXPECT_EQ(search.GetTarget(), &other);
}

}
