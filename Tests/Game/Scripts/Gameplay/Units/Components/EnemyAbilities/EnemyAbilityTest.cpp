/*
 * Lets enemies use their abilities on a player standing at Spot, then tests the attack objects
 * such abilities can leave behind. Begin spawns an enemy that cannot walk and returns as its first
 * ability starts, so the times in a test count from that moment; Finish plays on until the ability
 * is over. The damage the player takes collects in hits, which is why an empty list proves a miss.
 * Walls, moved players and removed targets then disturb the ability midway. TimedAbility replaces
 * real abilities where only their scheduling matters.
 */
#include "Engine/Rendering/LineRenderer.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/LandingMarker.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/VoidZone.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/Components/UnitTargetSearch.h"
#include "Tests/Support/EnemyArenaTest.h"

namespace Tests {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes when it begins, and then runs for a given time.
class TimedAbility final : public EnemyAbility {
public:
    TimedAbility(char name, float cooldown, float length, std::string& begun)
        : EnemyAbility(cooldown)
        , _name(name)
        , _length(length)
        , _begun(begun)
    {
    }

    // The name 'x' marks an ability that can never be used, to show that it does not hold up those
    // added after it.
    bool CanBeUsedNowIfIsOfCooldown(const EnemyAbilityUsageContext&) const override { return _name != 'x'; }
    void BeginPerform(const EnemyAbilityUsageContext&) override
    {
        // Overwrites the last character, so the caller must have appended one for the current
        // second; back() on an empty string is undefined.
        _begun.back() = _name;
        _left = _length;
        _isBeingPerformed = true;
    }
    void Perform(const EnemyAbilityUsageContext& context) override
    {
        _left -= context.DeltaTime;
        _isBeingPerformed = _left > 0;
    }

private:
    char _name;
    float _length;
    // Borrowed from the test, so the string must outlive any use of the ability.
    std::string& _begun;
    float _left = 0;
};

class EnemyAbilityTest : public EnemyArenaTest {
protected:
    /// An enemy that moves only by its abilities, as the first of them begins.
    EnemyUnit& Begin(const std::string& base, Vec3 offset, const std::string& yaml = "")
    {
        // Without this, merely touching the enemy could add to hits and hide whether the ability
        // itself struck.
        Player().Health().AddImmunity(EDamageType::Contact, 1);
        EnemyUnit& enemy = Spawn(Variant(base, "movementSpeed: 0\n" + yaml), Spot + offset);
        EXPECT_TRUE(PlayUntil([&] { return enemy.AbilityUser().IsPerformingAbility(); }));
        return enemy;
    }

    void Finish(const EnemyUnit& enemy)
    {
        EXPECT_TRUE(PlayUntil([&] { return !enemy.AbilityUser().IsPerformingAbility(); }));
    }

    // The wall is 1 thick, so its faces lie at x - 0.5 and x + 0.5, and it reaches up to y 2.5.
    void BuildWall(float x)
    {
        Create(fmt::format(
            "layer: Bounds\nposition: [{}, 1, {}]\ncomponents: {{BoxCollider: {{size: [1, 3, 7]}}}}", x, Spot.z));
    }
};

TEST_F(EnemyAbilityTest, OneRunsAtATimeByPriorityAndCooldownsStandStillMeanwhile)
{
    EnemyUnit& enemy = Spawn(EnemyConfig("Runner"), Spot);
    EnemyAbilityUser& user = enemy.AbilityUser();
    std::string begun;
    user.AddAbility(std::make_unique<TimedAbility>('x', 1, 1, begun));
    user.AddAbility(std::make_unique<TimedAbility>('a', 3, 2, begun));
    user.AddAbility(std::make_unique<TimedAbility>('b', 4, 1, begun));
    for (int second = 0; second < 12; ++second) {
        begun += '.';
        user.UpdateAbilities(1, enemy, &Player());
    }
    // One character per second. After a ends in second 2, its cooldown of 3 counts seconds 3, 5
    // and 6 and skips 4, when b was running. The 4 of b count 5, 6, 9 and 10 and skip 7 and 8,
    // when a was running.
    EXPECT_EQ(begun, "a..b..a...b.");
}

TEST_F(EnemyAbilityTest, ADashKeepsItsAimStopsAtAWallAndTakesItsWarningsWithIt)
{
    const std::size_t lines = Count<LineRenderer>();
    Spawn(EnemyConfig("Charger"), {-15, 0, 10}); // Removed before it ever dashes.
    Units().DisposeAllEnemies();
    EXPECT_EQ(Count<LineRenderer>(), lines);

    // At this frame length an unclamped brake would turn the rebound into a growing swing.
    delta = 0.1f;
    // The near face is at Spot.x + 1.5. The dash of 8 from Spot.x - 3 would otherwise end at
    // Spot.x + 5.
    BuildWall(Spot.x + 2);
    EnemyUnit& enemy = Begin("Charger", {-3, 0, 0}, R"(
abilities:
  - {type: DashEnemyAbilityConfig, cooldown: 9, distance: 8, speed: 10, dashWarning: Templates/Effects/DashWarning,
     dashWarningTime: 1, afterDashRestTime: 0.25, damage: 5}
)");
    // Still within the warning time of 1, so the player steps aside before the dash starts. The
    // enemy must stay on its old line and miss.
    PlayFor(0.6f);
    PutPlayerAt(Spot + Vec3(0, 0, -3));
    Finish(enemy);
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_NEAR(enemy.Position().z, Spot.z, 0.05f);
    EXPECT_NEAR(enemy.Position().x, Spot.x + 0.5f, 0.6f);
}

TEST_F(EnemyAbilityTest, ALeapClearsAWallAndRepeatsWhileTheTargetHides)
{
    BuildWall(Spot.x - 1.1f);
    EnemyUnit& enemy = Begin("Leaper", {-11, 0, 0});
    PlayFor(0.5f);
    // The wall covers Spot.x - 1.6 to Spot.x - 0.6, so this place is on the enemy's side of it.
    // The first leap still comes down at Spot, where it was aimed, and the repeat goes to the
    // hideout.
    const Vec3 hideout = Spot + Vec3(-2.3f, 0, 0);
    PutPlayerAt(hideout);
    PlayFor(1.4f);
    EXPECT_LT(Distance(enemy.Position(), Spot), 0.45f);
    Finish(enemy);
    EXPECT_LT(Distance(enemy.Position(), hideout), 1.2f);
}

TEST_F(EnemyAbilityTest, ALeaperShotDownInFlightLiesOnTheGround)
{
    EnemyUnit& enemy = Begin("Leaper", {-5, 0, 0});
    ASSERT_TRUE(PlayUntil([&] { return enemy.Position().y > 2; }));
    // Taken before the kill, since the body is still checked 2 seconds after the enemy has died.
    const Ref<EnemyModel> model = enemy.Model();
    Kill(enemy);
    PlayFor(2);
    EXPECT_EQ(model->Position().y, 0);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(EnemyAbilityTest, AMulticastCastsAfterEachWindupUntilTheTargetComesClose)
{
    WriteAsset("Templates/Mark.yaml", "components: {LandingMarker: {}}");
    EnemyUnit& enemy = Begin("Lobber", {-5, 0, 0}, R"(
abilities:
  - {type: SpawnEnemyAbilityConfig, cooldown: 1, itemToSpawn: Templates/Mark, spawnDistance: 9, windupTime: 1,
     enableMulticast: true, multicastRange: [3, 4], cancelMulticastIfPlayerCloserThenThreshold: 2}
deathAbilities: [{type: SpawnEnemyAbilityConfig, itemToSpawn: Templates/Mark}]
)");
    PlayFor(1.9f);
    EXPECT_EQ(Count<LandingMarker>(), 1u);
    Finish(enemy);
    // Exactly three casts are expected from the range [3, 4], so its upper end counts as excluded.
    EXPECT_EQ(Count<LandingMarker>(), 3u);

    // Cooldown 1 and windup 1 allow one new cast at about 2 seconds. At 2.5 the next windup is
    // running, and a player 1.5 away, under the threshold of 2, cancels the rest.
    PlayFor(2.5f);
    PutPlayerAt(enemy.Position() + Vec3(1.5f, 0, 0));
    Finish(enemy);
    EXPECT_EQ(Count<LandingMarker>(), 4u);

    // Cleared so that the one mark counted below can only come from the death ability.
    for (LandingMarker* marker : Service<Scene>().FindAll<LandingMarker>())
        marker->Object().Destroy();
    enemy.SetTargets({});
    Kill(enemy);
    const Vec3 grave = enemy.Position();
    enemy.OnDeath();
    ASSERT_EQ(Count<LandingMarker>(), 1u);
    EXPECT_EQ(Service<Scene>().Find<LandingMarker>()->Position(), grave) << "with no target it aims at itself";
}

TEST_F(EnemyAbilityTest, ASpinWaitsForHalfHealthAndReboundsFromAWall)
{
    BuildWall(Spot.x - 3);
    EnemyUnit& boss = Spawn(Variant("Boss", "movementSpeed: 0"), Spot + Vec3(-8, 0, 0));
    boss.AbilityUser().Clear();
    // Only the first configured ability is put back, so no other one can start and be mistaken for
    // the spin.
    boss.AbilityUser().AddAbility(EnemyConfig("Boss").Abilities.front()->GenerateNewAbility());
    PlayFor(3);
    EXPECT_FALSE(boss.AbilityUser().IsPerformingAbility());

    boss.Health().DealDamage(boss.Health().MaxHealth() / 2, EDamageType::Regular);
    // The wall's near face is at Spot.x - 3.5. The boss must come close to it and then be thrown
    // back past Spot.x - 5.5, although it cannot walk.
    ASSERT_TRUE(PlayUntil([&] { return boss.Position().x > Spot.x - 4.6f; }, 3));
    EXPECT_TRUE(PlayUntil([&] { return boss.Position().x < Spot.x - 5.5f; }, 1));
    Finish(boss);
    EXPECT_THAT(hits, IsEmpty());
}

TEST_F(EnemyAbilityTest, AnAbilityThatNeedsATargetEndsWithoutOne)
{
    for (const char* name : {"WalkerA", "Charger", "Lobber", "Leaper"}) {
        EnemyUnit& enemy = Begin(name, {-1.3f, 0, 0}, "triggerRadius: 0");
        enemy.TargetSearch().ConsumeTarget();
        enemy.SetTargets({});
        // A single pass has to be enough; the ability may not run on to its normal end.
        Pass();
        EXPECT_FALSE(enemy.AbilityUser().IsPerformingAbility()) << name;
        Units().DisposeAllEnemies();
    }
}

using AttackObjectTest = EnemyArenaTest;

TEST_F(AttackObjectTest, AVoidZoneTicksAtItsTimesAndThenShrinksAway)
{
    // The player is 1.5 from the centre, inside the radius of 2. A constant interval of 1 ticks at
    // 1, 2 and 3 within the lifetime of 3.1. In the last case the zone has grown to about a tenth
    // at 0.1 seconds, a reach of 0.2.
    const std::pair<const char*, std::size_t> cases[] = {
        {"tickTimestamps: [0.5, 1]", 2}, {"constantTickInterval: 1", 3},
        {"tickTimestamps: [0.1], scaleUpTime: 1", 0}, // Still too small to reach.
    };
    for (const auto& [ticks, expected] : cases) {
        hits.clear();
        const Ref<SceneObject> zone = Create(fmt::format(
            "components: {{VoidZone: {{lifetime: 3.1, radius: 2, damage: 1, enemyMask: [Player], {}}}}}", ticks));
        zone->SetPosition(Spot + Vec3(1.5f, 0, 0));
        zone->SetLocalScale(Vec3(expected == 0 ? 0 : 1));
        PlayFor(3);
        EXPECT_TRUE(zone);
        PlayFor(1.2f);
        EXPECT_FALSE(zone);
        EXPECT_EQ(hits.size(), expected) << ticks;
    }
}

TEST_F(AttackObjectTest, AVoidZonePushesNearItsCentreAndPullsFartherOut)
{
    // Health 9 lets both zombies survive the tick of 1 damage and be measured afterwards.
    EnemyUnit& near = Spawn(Variant("FirstZombie", "health: 9"), Spot + Vec3(-6, 0, 0));
    EnemyUnit& far = Spawn(Variant("FirstZombie", "health: 9"), Spot + Vec3(-4, 0, 0));
    Create("components: {VoidZone: {lifetime: 1, radius: 4, damage: 1, enemyMask: [EnemyUnits], tickTimestamps: [0], "
           "pushPower: 5, pushFalloff: 2}}")
        .SetPosition(Spot + Vec3(-7, 0, 0));
    PlayFor(1);
    const float pushed = near.Position().x - (Spot.x - 6);
    EXPECT_GT(pushed, 0.1f);
    // The zombies stand 1 and 3 from the centre. A push in proportion to pushFalloff / distance -
    // 1 gives 2/1 - 1 = 1 and 2/3 - 1 = -1/3, the ratio expected here; it would change sign at
    // distance 2.
    EXPECT_NEAR(far.Position().x - (Spot.x - 4), -pushed / 3, 0.01f);
}

TEST_F(AttackObjectTest, ABoundVoidZoneEndsWithThatLifeOfItsEnemy)
{
    const Ref<VoidZone> zone = Create(R"(
components:
  VoidZone: {lifetime: 99, radius: 1, enemyMask: [], allowBindToUnitLifetime: true, lifetimeIfBoundToUnitAndUnitIsDead: 1}
)")
                                   .GetComponent<VoidZone>();
    EnemyUnit& enemy = Spawn(EnemyConfig("FirstZombie"), Spot + Vec3(-4, 0, 0));
    zone->BindToUnitLifetime(enemy);
    PlayFor(3);
    ASSERT_TRUE(zone);
    Units().RemoveUnit(enemy);
    // The new enemy must be the same object used again. Only then does the test show that the zone
    // follows one life of the unit and is not kept going by its next.
    ASSERT_EQ(&Spawn(EnemyConfig("FirstZombie"), Spot + Vec3(-4, 0, 0)), &enemy);
    PlayFor(1);
    EXPECT_FALSE(zone);
}

TEST_F(AttackObjectTest, AHitboxHitsOnceForEachEntryUntilItsTimeIsUp)
{
    const Ref<SceneObject> hitbox = Create(R"(
layer: EnemyAttacks
components:
  SphereCollider: {radius: 1, trigger: true}
  AnimatedColliderAttack: {mask: [Player], damage: 7, disposeTime: 2}
)");
    hitbox->SetPosition(Spot);
    // In, out and in again: two entries make two hits, and staying inside for 0.6 seconds adds
    // none. The three stays take 1.8 seconds, so the last 0.3 passes the disposeTime of 2.
    for (const float offset : {0.0f, 3.0f, 0.0f}) {
        PutPlayerAt(Spot + Axis::Right * offset);
        PlayFor(0.6f);
    }
    EXPECT_THAT(hits, ElementsAre(7, 7));
    PlayFor(0.3f);
    EXPECT_FALSE(hitbox);
}

}

}
