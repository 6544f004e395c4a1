/*
 * Checks the behaviour that enemies share and the spawner that brings them into the level. The
 * first group follows one enemy at a time: climbing out, hurting by touch, reuse through the pool,
 * wandering, finding a way to the player and keeping its distance. The second group measures
 * waves, runs them against game time and looks at where new enemies may stand. Many tests use a
 * variant of a shipped config with some settings replaced, for instance without abilities, so that
 * one behaviour can be seen alone.
 */
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Tests/Support/EnemyArenaTest.h"

namespace Tests {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using EnemyUnitTest = EnemyArenaTest;

TEST_F(EnemyUnitTest, ItClimbsOutFirstAndThenHurtsByTouchOnceASecond)
{
    // With no speed of its own the enemy stays within reach of the player, so the hits depend on
    // time alone.
    EnemyUnit& enemy = Spawn(Variant("Runner", "contactDamage: 3\nmovementSpeed: 0"), Spot + Vec3(0.9f, 0, 0));
    PlayFor(1.55f);
    EXPECT_FALSE(enemy.GetIsValidAttackTarget());
    PlayFor(0.2f);
    EXPECT_TRUE(enemy.GetIsValidAttackTarget());
    EXPECT_FALSE(enemy.Movement().Destination());
    // Although it has been in reach all along, it must not hurt anyone while it is still climbing
    // out.
    EXPECT_THAT(hits, IsEmpty());

    PlayFor(3.3f);
    EXPECT_THAT(hits, ElementsAre(3, 3, 3));
    enemy.DisableBehavior();
    PlayFor(3);
    EXPECT_EQ(hits.size(), 3u);
}

TEST_F(EnemyUnitTest, APooledEnemyStartsANewAndCleanLife)
{
    EnemyUnit& first = Spawn(EnemyConfig("Charger"), Spot + Vec3(-4, 0, 0));
    const EnemyLife life = first;
    PlayFor(2.2f);
    ASSERT_TRUE(first.AbilityUser().IsPerformingAbility());
    first.LockForCutscene = true;
    Units().RemoveUnit(first);
    // The second removal must do nothing. If it released the object again, the pool could hand the
    // same one to two enemies, which the check after the next spawn rules out.
    Units().RemoveUnit(first);
    EXPECT_FALSE(life);

    EnemyUnit& second =
        Resolve<EnemyFactory>().Create(Variant("WalkerA", "triggerRadius: 0"), Spot + Vec3(-6, 0, 0), false);
    ASSERT_EQ(&second, &first);
    EXPECT_NE(&Spawn(EnemyConfig("FirstZombie"), Spot + Vec3(6, 0, 0)), &first) << "it was released once";
    // The object is in use again, but a life belongs to one use of it. An old reference must stay
    // dead and must not wake up on the new enemy.
    EXPECT_FALSE(life);
    EXPECT_THROW((void)life->Position(), std::exception);
    EXPECT_FALSE(second.LockForCutscene);
    EXPECT_FALSE(second.AbilityUser().IsPerformingAbility());
    // The new enemy brings its own model, so the charger's must have been taken off.
    EXPECT_EQ(second.Object().GetComponentsInChildren<EnemyModel>().size(), 1u);
    PlayFor(2);
    // With a trigger radius of 0 it never notices the player, which shows that the charger's
    // target was not carried over.
    EXPECT_FALSE(second.HasTarget());
}

TEST_F(EnemyUnitTest, ItWandersAtHomeUntilItNoticesThePlayerAndLosesHimBehindAWall)
{
    const Map& map = Resolve<Map>();
    const Vec3 home{0, 0, 11};
    // The player waits 29 units from the enemy's home, too far to be noticed while it wanders.
    PutPlayerAt({0, 0, 40});
    EnemyUnit& enemy = Spawn(EnemyConfig("WalkerA"), home);
    PlayFor(2);
    EXPECT_FALSE(enemy.HasTarget());

    float farthest = 0;
    for (int second = 0; second < 60; ++second) {
        PlayFor(1);
        farthest = std::max(farthest, Distance(enemy.Position(), home));
        // Checked every second, because wandering into another part of the map and back would not
        // show at the end.
        EXPECT_EQ(map.GetPartThatContainPoint(enemy.Position()), 0);
    }
    EXPECT_GT(farthest, 2);

    PutPlayerAt(Obstacles::NearestWalkable(enemy.Position() + Vec3(0, 0, -4)));
    EXPECT_TRUE(PlayUntil([&] { return enemy.HasTarget(); }, 1));
}

TEST_F(EnemyUnitTest, AMeleeAttackerWaitsBehindAWallUntilThePlayerShowsHimself)
{
    Create("layer: Bounds\nposition: [2, 1, -4.5]\ncomponents: {BoxCollider: {size: [12, 3, 0.6]}}");
    const EnemyUnit& enemy = Spawn(EnemyConfig("Runner"), Spot + Vec3(1.5f, 0, 2.3f));
    PlayFor(4);
    // Without a destination it is waiting on purpose. A destination without any progress would
    // mean that it is stuck.
    EXPECT_FALSE(enemy.Movement().Destination());
    PutPlayerAt(enemy.Position() + Vec3(3, 0, 0));
    EXPECT_TRUE(PlayUntil([&] { return !hits.empty(); }, 5));
}

TEST_F(EnemyUnitTest, NoAreaJamsAnEnemyAndFewPlacesHideThePlayer)
{
    constexpr int Areas = 4;
    // Coarse steps keep the many minutes of simulated play affordable.
    delta = 1.0f / 20;
    for (int area = 1; area < Areas; ++area)
        Resolve<Map>().Parts[area]->ActivatePartInstant();
    PlayFor(1);
    int waiting = 0;
    // The widest walker and the fastest, which takes corners worst.
    for (const char* name : {"Brute", "Runner"}) {
        const EnemyUnitConfig& config = Variant(name, "abilities: []");
        // Twenty trials in each of the four areas, with both the player and the enemy placed at
        // random in the same area.
        for (int trial = 0; trial < 20 * Areas; ++trial) {
            PutPlayerAt(Resolve<EnemySpawner>().GetRandomPointInZone(trial % Areas));
            const EnemyUnit& enemy = Spawn(config, Resolve<EnemySpawner>().GetRandomPointInZone(trial % Areas));
            hits.clear();
            // Failing to reach the player within a minute is allowed if the enemy has chosen to
            // wait. It counts as jammed only if it still has a destination.
            if (!PlayUntil([&] { return !hits.empty(); }, 60)) {
                ++waiting;
                EXPECT_FALSE(enemy.Movement().Destination())
                    << name << " is jammed at " << enemy.Position().x << ", " << enemy.Position().z;
            }
            Units().DisposeAllEnemies();
        }
    }
    // Eight out of 160 trials, or one in twenty.
    EXPECT_LE(waiting, 8) << "stood behind cover";
}

TEST_F(EnemyUnitTest, AMeleeAttackerStrikesAPropInItsWayOnceASecondIfThePropAllowsIt)
{
    for (const bool allowed : {true, false}) {
        SceneObject& crate = Create(fmt::format(
            "{{base: Templates/Breakables/Crate, components: {{BreakableItem: {{totalHits: 50, canBeAttackedByZombie: "
            "{}}}}}}}",
            allowed));
        crate.SetPosition(Spot + Vec3(-3, 0, 0));
        const Ref<BreakableItem> item = crate.GetComponent<BreakableItem>();
        // Slow, so that it spends a few seconds getting round the crate.
        Spawn(Variant("WalkerA", "abilities: []\nmovementSpeed: 0.7"), Spot + Vec3(-6, 0, 0.3f));

        std::vector<float> strikes;
        for (const float end = Now() + 12; Now() < end; Pass()) {
            // The crate starts with 50 hits, so a value below 50 less the strikes noted so far
            // means a new one. The large total also keeps it from breaking during the test.
            if (item->HitsLeft() < 50 - static_cast<int>(strikes.size()))
                strikes.push_back(Now());
        }
        if (allowed) {
            EXPECT_GE(strikes.size(), 2u);
            for (std::size_t i = 1; i < strikes.size(); ++i)
                EXPECT_GT(strikes[i] - strikes[i - 1], 0.99f);
        } else {
            EXPECT_THAT(strikes, IsEmpty());
        }
        ClearField();
        crate.Destroy();
    }
}

TEST_F(EnemyUnitTest, ARangedAttackerKeepsToItsRing)
{
    EnemyUnit& enemy = Spawn(Variant("Lobber", "abilities: []"), Spot + Vec3(-9, 0, -1));
    PlayFor(8);
    int secondsOnRing = 0;
    for (int second = 0; second < 30; ++second) {
        PlayFor(1);
        // Adds one for each second in which the enemy is within 1 unit of a circle of radius 4.8
        // around the player.
        secondsOnRing += std::abs(Distance(enemy.Position(), Spot) - 4.8f) < 1;
    }
    EXPECT_GE(secondsOnRing, 24) << "it leaves the ring only to get round the car";
}

TEST_F(EnemyUnitTest, ACombatWandererHurriesForAWhileAfterAHit)
{
    EnemyUnit& enemy = Spawn(Variant("Summoner", "abilities: []"), Spot + Vec3(-4, 0, 0));
    PlayFor(6);
    EXPECT_NEAR(enemy.Movement().TotalSpeedMultiplier(), 1, 0.01f);
    enemy.Health().DealDamage(1, EDamageType::Regular);
    PlayFor(1.8f);
    // The hurry is still on 1.8 seconds after the hit and over by 2.2, so it lasts about two
    // seconds.
    EXPECT_NEAR(enemy.Movement().TotalSpeedMultiplier(), 1.3f, 0.01f);
    PlayFor(0.4f);
    EXPECT_NEAR(enemy.Movement().TotalSpeedMultiplier(), 1, 0.01f);
}

class EnemySpawnerTest : public EnemyArenaTest {
protected:
    static EnemySpawner& Spawner() { return Resolve<EnemySpawner>(); }
    // The player is registered as a unit too and is left out here.
    static std::size_t Enemies() { return Units().GetUnits().size() - 1; }

    const WaveInfo& Wave(const std::string& name, const std::string& yaml)
    {
        // Writes the wave as an asset and loads it back, so the values take the same path as
        // shipped ones. Each wave in a test needs a name of its own.
        WriteAsset(name + ".yaml", "type: WaveInfo\n" + yaml);
        return Service<AssetLibrary>().Load<WaveInfo>(name);
    }
};

TEST_F(EnemySpawnerTest, AWaveLastsUntilItsLastPartOrOffer)
{
    const std::string part =
        "enemiesInWave: [{enemy: Configs/Enemies/Runner, amount: 4, delayBetween: 1.5, delayBefore: 2}]\n";
    // The part waits 2 seconds and then takes 4 * 1.5 for its enemies, which makes 8.
    EXPECT_EQ(Wave("A", part).CalculateTotalTime(), 8);
    const WaveInfo& late =
        Wave("B", part + "abilityOffers: [{delayBefore: 5}, {delayBefore: 10}]\nenemyWaveIconSeconds: [2.5]");
    // The last offer comes at 10 seconds, after the enemies' 8, so it sets the length. Offers at 5
    // and 10 seconds then lie at 0.5 and 1, and the icon at 2.5 seconds lies at 0.25.
    EXPECT_THAT(late.GetAbilityOfferIconPositions(), ElementsAre(0.5f, 1));
    EXPECT_THAT(late.GetEnemyIconPositions(), ElementsAre(0.25f));
    // This wave has no length to divide by, and its icon must fall back to 0.
    EXPECT_THAT(Wave("C", "enemyWaveIconSeconds: [3]").GetEnemyIconPositions(), ElementsAre(0));
}

TEST_F(EnemySpawnerTest, PartsRunSideBySideOnGameTimeAndTheWaveKeepsLivesNotObjects)
{
    const Task<> wave = Spawner().SpawnWave(Wave("A", R"(
enemiesInWave:
  - {enemy: Configs/Enemies/FirstZombie, amount: 2, delayBetween: 1}
  - {enemy: Configs/Enemies/FirstZombie, amount: 1, delayBetween: 1, delayBefore: 5}
)"),
        0, {});
    StepFor(3);
    EXPECT_EQ(Enemies(), 0u) << "the game is paused";
    PlayFor(1);
    EXPECT_EQ(Enemies(), 1u);
    PlayFor(4);
    // At five seconds of play the first part has placed both its enemies, while the second part
    // has only just come to the end of its wait. That wait runs from the start of the wave, not
    // from the end of the first part.
    EXPECT_EQ(Enemies(), 2u);
    PlayFor(1);
    EXPECT_EQ(Enemies(), 3u);
    EXPECT_FALSE(wave.IsDone());
    PlayFor(0.6f);
    EXPECT_TRUE(wave.IsDone());

    Kill(*Units().GetUnits()[1]);
    Pass();
    // The newcomer can take over the object of the wave enemy that was just killed. Clearing the
    // wave must spare it, because the wave remembers lives.
    const EnemyLife stranger = Spawn(EnemyConfig("Runner"), Spot + Vec3(5, 0, 0));
    EXPECT_TRUE(Spawner().AnyAliveEnemiesInWave());
    Spawner().ClearAliveWaveEnemies();
    EXPECT_FALSE(Spawner().AnyAliveEnemiesInWave());
    EXPECT_TRUE(stranger);
    EXPECT_EQ(Enemies(), 1u);
}

TEST_F(EnemySpawnerTest, TheTrickleStartsLateAndEndsAtItsCountOrWhenCancelled)
{
    delta = 0.1f;
    CancellationSource source;
    Spawner().AutomaticSpawn(0, 2, EnemyConfig("FirstZombie"), {}).Detach();
    Spawner().AutomaticSpawn(0, 9, EnemyConfig("FirstZombie"), source.Token()).Detach();
    PlayFor(30.15f);
    EXPECT_EQ(Enemies(), 0u);
    source.Cancel();
    PlayFor(1);
    // Both trickles have begun to announce an enemy when one is cancelled. Only the other may
    // still deliver, and it later stops at its count of 2.
    EXPECT_EQ(Enemies(), 1u) << "cancelled behind its marker";
    PlayFor(40);
    EXPECT_EQ(Enemies(), 2u);
}

TEST_F(EnemySpawnerTest, ZonesWithNoRoomAndGuardsAtAWallStillGiveWalkablePoints)
{
    Create("position: [2, 0, -5]\ncomponents: {EnemyGuardSpawner: {enemyConfig: Configs/Enemies/FirstZombie, "
           "maxEnemies: 30, delay: 1}}");
    Create("layer: Bounds\nposition: [3, 1, -5]\ncomponents: {BoxCollider: {size: [0.4, 3, 8]}}");
    PlayFor(0.9f);
    EXPECT_EQ(Enemies(), 0u);
    ASSERT_TRUE(PlayUntil([] { return Enemies() > 0; }, 0.3f));
    for (const Ref<Unit>& unit : Units().GetUnits())
        EXPECT_LT(unit->Position().x, 2.8f);
    PlayFor(2);
    EXPECT_EQ(Enemies(), 30u);

    // Shrinks the zone until it lies wholly inside the wall, so a usable point can only be found
    // outside its bounds.
    Resolve<Map>().Parts[0]->Bounds = {{3, 0, -5}, {0.1f, 1, 0.1f}};
    EXPECT_GT(std::abs(Spawner().GetRandomPointInZone(0).x - 3), 0.4f);
    EXPECT_THROW(Spawner().GetRandomPointInZone(9), std::out_of_range);
}

}

}
