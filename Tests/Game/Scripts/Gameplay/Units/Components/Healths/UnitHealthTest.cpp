/*
 * Checks how a unit's health turns a hit into lost points, and what happens once the points run
 * out. The first test sends one hit at a time through buffs, a multiplier and immunities, then
 * compares the wound with the damage that was reported. The others let time pass around a deadly
 * hit to check regeneration, the second wind and a bar that follows the unit's health.
 */
#include "Game/Scripts/Gameplay/Units/UnitSimpleBuffs.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Tests/Support/CombatTest.h"

namespace Tests {

using UnitHealthTest = CombatTest;

TEST_F(UnitHealthTest, DefencesDecideHowMuchOfAHitLands)
{
    struct Case {
        const char* name;
        float damage;
        EDamageType type;
        std::vector<std::pair<const char*, float>> buffs;
        float multiplier;
        float lost;
    };
    // In the last row the buffs cut 16 to 8 and then to 6, and the multiplier doubles that to 12.
    // In the second row 0.25 would shrink to 0.125, but contact damage is raised to 1.
    const Case cases[] = {
        {"a scratch", 0.25f, EDamageType::Regular, {}, 1, 0.25f},
        {"a contact costs at least 1", 0.25f, EDamageType::Contact, {{"Helmet", 0.5f}}, 1, 1},
        {"half immune", 10, EDamageType::Ground, {}, 1, 5},
        {"wholly immune", 10, EDamageType::GroundUnblockable, {}, 1, 0},
        {"evaded", 10, EDamageType::Regular, {{"Evasion", 150}}, 1, 0},
        {"armour and multiplier", 16, EDamageType::Regular, {{"Helmet", 0.5f}, {"HeavyVest", 0.75f}}, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitSimpleBuffs buffs;
        for (const auto& [key, value] : c.buffs)
            buffs.SetValue(key, value);
        Unit& unit = AddTarget({});
        UnitHealth& health = unit.Health();
        health.SetSimpleBuffs(buffs);
        health.SetDamageMultiplier("Test", c.multiplier);
        health.AddImmunity(EDamageType::Ground, 0.5f);
        health.AddImmunity(EDamageType::GroundUnblockable, 1);
        std::optional<float> reported;
        health.DamageTaken.Subscribe(owner, [&](float damage) { reported = damage; });

        health.DealDamage(c.damage, c.type);

        EXPECT_EQ(Wounds(unit), c.lost);
        // The event stays silent when nothing is lost, so the optional must still be empty rather
        // than hold 0.
        EXPECT_EQ(reported, c.lost > 0 ? std::optional(c.lost) : std::nullopt);
    }
}

TEST_F(UnitHealthTest, RegenerationDoesNotRaiseTheDead)
{
    Unit& unit = AddTarget({});
    unit.Health().SetRegenerationSpeed(50);
    unit.Health().DealDamage(500, EDamageType::Regular);
    Pass();
    EXPECT_EQ(unit.Health().CurrentHealth(), 0);
    EXPECT_THAT(Units().GetUnits(), testing::IsEmpty());
}

TEST_F(UnitHealthTest, ASecondWindGivesThreeSecondsOfGameTimeOnce)
{
    UnitHealth& health = AddTarget({}).Health();
    int consumed = 0;
    health.SecondWindConsumed.Subscribe(owner, [&] { ++consumed; });
    health.GiveSecondWind();

    health.DealDamage(500, EDamageType::Regular);
    // Time that passes while the game is paused must not use up the protection. Only the 2.9 + 0.2
    // seconds of play below take it past its three seconds.
    StepFor(5);
    PlayFor(2.9f);
    health.DealDamage(500, EDamageType::Regular);
    EXPECT_EQ(health.CurrentHealth(), 10);

    PlayFor(0.2f);
    health.DealDamage(500, EDamageType::Regular);
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_EQ(consumed, 1);
}

TEST_F(UnitHealthTest, ABarShowsWhileHurtFollowsItsUnitAndGoesWithIt)
{
    const Ref<UIBar> bar = Create(R"(
base: Templates/Ui/Widgets/BarSmall
components:
  Canvas: {space: World}
  UIBar: {animation: {scale: {passiveValue: 0, activeValue: 1}}}
)")
                               .GetComponent<UIBar>();
    Unit& unit = AddTarget({3, 0, 0});
    unit.Health().SetDisplay(*bar, true, true, 2);
    EXPECT_FALSE(bar->Object().IsActive());

    unit.Health().DealDamage(60, EDamageType::Regular);
    unit.Health().IncreaseMaxHealth(1.5f);
    PlayFor(0.5f);
    EXPECT_TRUE(bar->Object().IsActive());
    // 60 damage leaves 40 of 100, and raising the maximum to 150 lifts the current health by the
    // same 50, to 90. The bar keeps its first tenth filled and maps health onto the rest, so it
    // shows 0.64.
    EXPECT_FLOAT_EQ(bar->Value(), 0.1f + 0.9f * 90 / 150);
    EXPECT_EQ(bar->Position(), Vec3(3, 2, 0));

    unit.Health().DealDamage(500, EDamageType::Regular);
    unit.Health().RestoreHealth(1);
    PlayFor(0.5f);
    EXPECT_TRUE(bar->Object().IsActive()) << "revived while the bar was fading";

    unit.Health().DealDamage(500, EDamageType::Regular);
    PlayFor(0.5f);
    EXPECT_FALSE(bar);
}

}
