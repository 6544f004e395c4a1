/*
 * Fires projectiles at targets and walls and checks who was wounded, where things landed and when
 * the projectile ended. Fire builds a bullet from YAML, and a test then adjusts it before PlayFor
 * moves the game on in frames of delta seconds. Landings are seen through the Mark template, which
 * SetUp writes and Marks finds again in the scene. Targets take 10 from a bullet's hit, so wounds
 * also tell how often it struck.
 */
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ForwardMovingProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ParabolicProjectile.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ProjectileObstacle.h"
#include "Tests/Support/CombatTest.h"

namespace Tests {

class ProjectileTest : public CombatTest {
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        WriteAsset("Templates/Mark.yaml", "components: {ProjectileObstacle: {}}");
    }

    /// From above the origin along +z.
    ForwardMovingProjectile& Fire(std::string_view moreFields = "")
    {
        // Doubled braces are literal ones for fmt; the last pair takes moreFields. YAML allows the
        // trailing comma that an empty string leaves. Speed 20 over distance 20 makes a flight of
        // one second.
        return *Create(fmt::format(R"(
layer: PlayerAttacks
position: [0, 1, 0]
components:
  SphereCollider: {{radius: 0.2, trigger: true}}
  ForwardMovingProjectile: {{damage: 10, flySpeed: 20, distance: 20, mask: [EnemyUnits, Bounds], {}}}
)",
                           moreFields))
                    .GetComponent<ForwardMovingProjectile>();
    }

    static std::vector<ProjectileObstacle*> Marks() { return Service<Scene>().FindAll<ProjectileObstacle>(); }
};

TEST_F(ProjectileTest, ABulletRicochetsThenPenetratesThenDies)
{
    Unit& first = AddTarget({0, 0, 3});
    Unit& second = AddTarget({4, 0, 2.6f});
    Unit& third = AddTarget({7, 0, 2.6f});
    Unit& fourth = AddTarget({9, 0, 2.6f});
    const Ref<ForwardMovingProjectile> bullet = Fire();
    bullet->SetRicochetCount(1);
    bullet->SetPenetrationCount(1);

    // The way to the third target is about 3 + 7 units, or 0.5 seconds at speed 20. The fourth
    // would be reached by 0.6, so it is spared because the bullet has died, not for lack of time.
    PlayFor(0.7f);

    EXPECT_THAT((std::array{Wounds(first), Wounds(second), Wounds(third), Wounds(fourth)}),
        testing::ElementsAre(10, 10, 10, 0));
    EXPECT_FALSE(bullet);
}

TEST_F(ProjectileTest, ARicochetMayReturnToAnEarlierVictim)
{
    Unit& first = AddTarget({0, 0, 3});
    Unit& second = AddTarget({3, 0, 3});
    Fire().SetRicochetCount(2);
    PlayFor(0.7f);
    // The path is first, second, first: two ricochets make three hits.
    EXPECT_EQ(Wounds(first), 20);
    EXPECT_EQ(Wounds(second), 10);
}

TEST_F(ProjectileTest, AWallStopsABulletWhereItMeetsItHoweverLongTheFrame)
{
    AddWall({0, 0, 5}, {4, 0.2f});
    Unit& sheltered = AddTarget({0, 0, 5.7f});
    Fire("spawnOnHit: Templates/Mark, snapSpawnOnHitToGround: true").SetPenetrationCount(3);

    // A frame now covers 2 units, so one step goes from z 4 to 6, across both the wall and the
    // target behind it. The wall's near face is at 5 - 0.1 = 4.9, and penetration does not count
    // against walls.
    delta = 0.1f;
    PlayFor(1);

    EXPECT_EQ(Wounds(sheltered), 0);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_LT(Distance(Marks()[0]->Position(), {0, 0, 4.9f}), 0.05f);
}

TEST_F(ProjectileTest, ABulletMovesOnGameTimeDropsItsLoadAndEndsAtItsRange)
{
    const Ref<ForwardMovingProjectile> bullet =
        Fire("speedModifierOverTime: 0.5, spawnBasedOnDistanceTraveled: "
             "[{distanceTraveled: 3, template: Templates/Mark}, {distanceTraveled: 3.5, template: Templates/Mark}]");
    // StepFor alone leaves the bullet where it is; PlayFor moves it.
    StepFor(1);
    EXPECT_EQ(bullet->Position().z, 0);

    delta = 0.1f;
    PlayFor(0.9f);
    // Half of speed 20 covers 9 units in 0.9 seconds. A frame covers 1 unit, so the loads at 3 and
    // 3.5 lie closer together than one step.
    EXPECT_NEAR(bullet->Position().z, 9, 0.001f);
    EXPECT_EQ(Marks().size(), 2u);
    PlayFor(0.2f);
    EXPECT_FALSE(bullet);
}

TEST_F(ProjectileTest, ABulletAppliesItsStatusEffect)
{
    Unit& unit = AddTarget({0, 0, 2});
    Fire("statusEffectWithChance: {chance: 1, config: {type: DamageOverTimeStatusEffectConfig, duration: 1.2, "
         "tickDamage: 3, tickInterval: 0.5}}");
    PlayFor(3);
    // 10 for the hit and 3 for each tick at 0.5 and 1.0; the next, at 1.5, would fall after the
    // duration of 1.2.
    EXPECT_EQ(Wounds(unit), 16);
}

TEST_F(ProjectileTest, ALobLandsOnceWhereItWasAimed)
{
    const Ref<ParabolicProjectile> lob =
        Create("components: {ParabolicProjectile: {onCollisionSpawn: Templates/Mark, destroyDelay: 1}}")
            .GetComponent<ParabolicProjectile>();
    lob->ReceivePosition({3, 0, 4});

    PlayFor(1.2f);
    EXPECT_TRUE(lob);
    PlayFor(1);

    EXPECT_FALSE(lob);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_LT(Distance(Marks()[0]->Position(), {3, 0, 4}), 0.2f);
}

TEST_F(ProjectileTest, ARockBouncesWhereItWasAimedUntilItsBouncesAreTooSmallAndThenBreaks)
{
    const Ref<IPositionReceiver> rock =
        Create("components: {PhysicalLikeParabolicProjectile: {projectileHorizontalSpeed: 5, "
               "travelDistance: 30, spawnOnHitGround: Templates/Mark, spawnOnDisable: Templates/Mark}}")
            .GetComponent<IPositionReceiver>();
    rock->ReceivePosition({0, 0, 5});

    // At horizontal speed 5 the aim point 5 units away is reached after 1 second.
    PlayFor(1.1f);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_LT(Distance(Marks()[0]->Position(), {0, 0, 5}), 0.2f);
    PlayFor(3);
    const std::size_t bounces = Marks().size();
    EXPECT_GT(bounces, 2u);

    PlayFor(2);
    EXPECT_FALSE(rock);
    // The one extra mark comes from spawnOnDisable, so the rock made no further bounces before it
    // broke.
    EXPECT_EQ(Marks().size(), bounces + 1);
}

TEST_F(ProjectileTest, ATriggerHurtsOnEntryAndThenAtIntervalsThoughAWallIsNearer)
{
    AddWall({}, {0.2f, 0.2f});
    Unit& unit = AddTarget({0, 0, 1});
    Create(R"(
layer: PlayerAttacks
components:
  SphereCollider: {radius: 1, trigger: true}
  TriggerDamageDealer: {onEnterDamage: 10, tickDamage: 1, tickIntervals: 0.5, mask: [EnemyUnits]}
)");
    PlayFor(0.3f);
    EXPECT_EQ(Wounds(unit), 10);
    PlayFor(1);
    // Ticks at 0.5 and 1.0 add 1 each to the entry damage. The wall at the trigger's centre is
    // nearer but outside the mask.
    EXPECT_EQ(Wounds(unit), 12);
}

}
