/*
 * Runs the shipped enemies against the player in an arena and checks that their attacks are fair
 * and that they clean up after themselves. Begin sets up a single attack and returns as it starts;
 * one test then leaves the player standing and another makes him run. The remaining tests cover
 * enemies with special endings, such as bombs, guards, swallowed coins and a detached head. The
 * last test lets the whole cast fight twice and compares what is left in the scene.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Game/Scripts/Gameplay/Maps/Map.h"
#include "Game/Scripts/Gameplay/Units/Components/EnemyAbilities/EnemyAbilityUser.h"
#include "Game/Scripts/Gameplay/Units/EnemyGuardSpawner.h"
#include "Tests/Support/EnemyArenaTest.h"

namespace Tests {

namespace {

using testing::IsEmpty;

struct Attack {
    const char* enemy;
    const char* name;
    std::size_t ability; ///< In the enemy's config.
    float distance;
};

// The number before the distance is a position in the enemy's list of abilities, so reordering a
// config changes which attack a row tests.
constexpr Attack Attacks[] = {
    {"WalkerA", "strike", 0, 3},
    {"Charger", "dash", 0, 5},
    {"Bomber", "bomb", 0, 4},
    {"Lobber", "acid", 0, 5},
    {"Brute", "strike", 0, 4},
    {"Brute", "rock", 1, 5},
    {"Leaper", "leap", 0, 5},
    {"Boss", "spin", 0, 5},
    {"Boss", "rocks", 1, 6},
    {"Boss", "leap", 2, 6},
};

class EnemyCastTest : public EnemyArenaTest {
protected:
    /// The shipped enemy with only that attack and a harmless touch, as the attack begins.
    void Begin(const Attack& attack)
    {
        ClearField();
        const EnemyUnitConfig& config = EnemyConfig(attack.enemy);
        EnemyUnit& enemy = Spawn(config, Spot + Axis::Right * -attack.distance);
        // With its other abilities removed, the enemy can only begin the attack under test.
        enemy.AbilityUser().Clear();
        enemy.AbilityUser().AddAbility(config.Abilities.at(attack.ability)->GenerateNewAbility());
        enemy.Health().DealDamage(config.Health / 2, EDamageType::Regular);
        const EnemyLife life = enemy;
        // An enemy may be gone before it attacks, and a life that has ended throws when it is
        // used. Testing it first ends the wait in that case.
        ASSERT_TRUE(PlayUntil([&] { return !life || life->AbilityUser().IsPerformingAbility(); }));
    }

    void SetUp() override
    {
        EnemyArenaTest::SetUp();
        // Full immunity keeps touches out of the recorded hits, so each hit in these tests comes
        // from an attack.
        Player().Health().AddImmunity(EDamageType::Contact, 1);
    }
};

TEST_F(EnemyCastTest, EveryAttackLandsOnAPlayerWhoStandsStill)
{
    // A long frame moves projectiles and dashes in bigger steps, which could carry them past the
    // player, so each attack is tried at a coarse rate as well.
    for (const float frame : {1.0f / 60, 1.0f / 20}) {
        delta = frame;
        for (const Attack& attack : Attacks) {
            SCOPED_TRACE(fmt::format("{} {} at {} s a frame", attack.enemy, attack.name, frame));
            Begin(attack);
            const float start = Now();
            EXPECT_TRUE(PlayUntil([&] { return !hits.empty(); }, 3));
            // The delay is what makes an attack avoidable. The next test spends 0.3 seconds of it
            // on the player's reaction and the rest on running.
            EXPECT_GT(Now() - start, 0.55f);
        }
    }
}

TEST_F(EnemyCastTest, EveryAttackMissesAPlayerWhoRunsWhenHeSeesIt)
{
    constexpr float ReactionTime = 0.3f;
    for (const Attack& attack : Attacks) {
        SCOPED_TRACE(fmt::format("{} {}", attack.enemy, attack.name));
        Begin(attack);
        PlayFor(ReactionTime);
        // Across the line of attack and a little away from it. He is moved by hand, past whatever scenery is there.
        Player().GetComponent<PhysicsBody>()->SetKinematic(true);
        const Vec3 velocity = Normalized(Vec3(0.6f, 0, -1)) * Player().Movement().MovementSpeed();
        for (const float end = Now() + 1.9f; Now() < end; Pass())
            PutPlayerAt(Player().Position() + velocity * delta);
        Player().GetComponent<PhysicsBody>()->SetKinematic(false);
        EXPECT_THAT(hits, IsEmpty());
    }
}

TEST_F(EnemyCastTest, ABomberLeavesOneBombHoweverItDies)
{
    for (const bool shot : {false, true}) {
        ClearField();
        const EnemyLife bomber = Spawn(EnemyConfig("Bomber"), Spot + Vec3(2, 0, 0));
        if (shot)
            Kill(*bomber);
        PlayFor(6);
        EXPECT_FALSE(bomber);
        // The first pass lets the bomber finish by itself and the second kills it early. Both
        // endings must leave exactly one hit, neither none nor two.
        EXPECT_EQ(hits.size(), 1u) << "shot: " << shot;
    }
}

TEST_F(EnemyCastTest, ASummonersGuardsFindThePlayer)
{
    Spawn(EnemyConfig("Summoner"), Spot + Vec3(-5, 0, 0));
    EXPECT_TRUE(PlayUntil([&] { return !hits.empty(); }, 15));
    // The player and the summoner account for two units, so a third must be a guard.
    EXPECT_GT(Units().GetUnits().size(), 2u);
    EXPECT_EQ(Count<EnemyGuardSpawner>(), 0u) << "the totem has gone";
}

TEST_F(EnemyCastTest, AThiefSwallowsCoinsAndDropsMore)
{
    const auto coin = Template<CurrencyPickup>::Load("Templates/Pickups/Coin");
    // Keeps the player well away from the coins, so that only the thief can empty the field.
    PutPlayerAt({-13, 0, 8});
    for (int i = 0; i < 7; ++i)
        coin.Instantiate(Spot);
    EnemyUnit& thief = Spawn(Variant("Thief", "drop: {amount: 3}"), Spot + Vec3(-7, 0, 0));
    ASSERT_TRUE(PlayUntil([] { return Count<CurrencyPickup>() == 0; }, 30));
    Kill(thief);
    Pass();
    // The thief's own drop of 3 becomes 3.6 and is rounded up to 4. Each of the seven coins
    // becomes 1.2 and is rounded up to 2, giving 18 in all.
    EXPECT_EQ(Count<CurrencyPickup>(), 4u + 7 * 2) << "each entry is multiplied by 1.2 and rounded up";

    Step(); // Coins listen from their first frame.
    CurrencyPickup::DestroyAll();
    EnemyUnit& walker = Spawn(Variant("WalkerA", "drop: {amount: 3}"), Spot);
    // The pool has to hand out the thief's object again, otherwise the count below would prove
    // nothing about a leftover multiplier.
    ASSERT_EQ(&walker, &thief);
    Kill(walker);
    Pass();
    EXPECT_EQ(Count<CurrencyPickup>(), 3u) << "the multiplier does not outlive the thief";
}

TEST_F(EnemyCastTest, TheFirstZombieStaysPutAndLosesHisHead)
{
    const Vec3 place = Spot + Vec3(3, 0, 0);
    EnemyUnit& zombie = Resolve<EnemyFactory>().Create(EnemyConfig("FirstZombie"), place, false);
    // The model stays in the scene for a while after the death, so it is watched through its own
    // reference.
    const Ref<EnemyModel> model = zombie.Model();
    PlayFor(10);
    EXPECT_LT(Distance(zombie.Position(), place), 0.01f);

    Kill(zombie);
    Pass();
    model->DetachHead({5, 1.5f, 0});
    const Ref<PhysicsBody> head = model->Object().GetComponentsInChildren<PhysicsBody>().at(0);
    EXPECT_GT(head->Position().y, 1);
    PlayFor(2.1f);
    // After about two seconds the head has come to rest and is taken out of the simulation, well
    // before it disappears with the model.
    EXPECT_TRUE(head->IsKinematic());
    EXPECT_GT(head->Position().x, place.x + 1);
    EXPECT_LT(head->Position().y, 0.6f);
    PlayFor(7.2f);
    EXPECT_FALSE(model);
    EXPECT_FALSE(head);
}

TEST_F(EnemyCastTest, TheWholeCastFightsAndLeavesNothingBehind)
{
    const auto fight = [&](bool kill) {
        for (const char* name : {"WalkerA", "WalkerB", "WalkerC", "Runner", "Charger", "Bomber", "Thief", "Lobber",
                 "Brute", "Leaper", "Summoner", "Boss"}) {
            EnemyUnit& enemy = Spawn(EnemyConfig(name), Resolve<EnemySpawner>().GetRandomPointInZone(0));
            enemy.Health().DealDamage(enemy.Health().MaxHealth() / 2, EDamageType::Regular);
        }
        PlayFor(25);
        // This includes the player: after 25 seconds nobody may have been pushed far off walkable
        // ground.
        for (const Ref<Unit>& unit : Units().GetUnits()) {
            EXPECT_LT(Distance(Obstacles::NearestWalkable(unit->Position()), unit->Position()), 3)
                << unit->Object().Name();
            if (kill && unit.Get() != &Player())
                Kill(*unit);
        }
        Pass();
        ClearField();
        PlayFor(2);
        // Dropped coins would otherwise stay on the ground and count as leftovers.
        CurrencyPickup::DestroyAll();
        Pass();
    };
    // The level is left out, as the fight may break its props; so are the pools of sounds and enemies.
    const SceneObject& level = Resolve<Map>().Object().Root();
    // Counts components rather than objects. Whatever belongs to an enemy unit is skipped, except
    // what sits on an object with an EnemyModel, so a model left on a pooled enemy still shows up.
    const auto countLooseObjects = [&] {
        return std::ranges::count_if(Service<Scene>().FindAll<Component>(), [&](const Component* component) {
            SceneObject& object = component->Object();
            if (&object.Root() == &level || object.GetComponent<AudioSource>())
                return false;
            return !object.GetComponentInParent<EnemyUnit>() || object.GetComponent<EnemyModel>();
        });
    };
    fight(true); // Warms the other pools.
    PlayFor(5);
    const auto before = countLooseObjects();
    fight(false);
    PlayFor(5);
    EXPECT_EQ(Count<EnemyModel>(), 0u);
    EXPECT_EQ(countLooseObjects(), before);
}

}

}
