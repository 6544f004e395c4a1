/*
 * Runs mines, boomerangs and a slapping hand through stepped time and judges them by the wounds
 * left on the player and a zombie. After Begin, a test places a hazard, brings a unit into reach
 * and checks on both sides of the moment when something is due. Hazards are held in a Ref, which
 * turns false once the object is gone, so a test can still ask about one that has removed itself.
 * Spawners are driven by passing seconds straight to HandleSpawning.
 */
#include "Engine/Physics/Collider.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Boomerang.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ConstantSpawner.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/Landmine.h"
#include "Game/Scripts/Gameplay/Units/Components/Attacks/ZombieHand.h"
#include "Tests/Support/AbilityTest.h"

namespace Tests {
namespace {

class HazardsTest : public AbilityTest {
protected:
    static Landmine& LayMine(Vec3 position)
    {
        return Template<Landmine>::Load("Templates/Abilities/Landmine").Instantiate(position);
    }

    Template<> WriteBoomerang()
    {
        WriteAsset("Templates/Boomerang.yaml", R"(
layer: PlayerAttacks
components:
  SphereCollider: {radius: 0.5, trigger: true}
  Boomerang: {rotateAroundCharacterFrequency: 3.14159, maxDistance: 3, lifetime: 2, damage: 7}
)");
        return Template<>::Load("Templates/Boomerang");
    }
};

TEST_F(HazardsTest, MineGoesOffAMomentAfterAZombieStepsOnItAndSparesThePlayer)
{
    Begin();
    const Ref<Landmine> mine = LayMine(OpenGround);
    StepFor(3);
    ASSERT_TRUE(mine);
    // The mine comes to rest between 0.6 and 2 units from where it was laid, so the zombie is
    // placed at its actual position.
    EXPECT_NEAR(Distance(mine->Position(), OpenGround), 1.3f, 0.7f);
    EXPECT_GT(mine->Object().Up().y, 0.99f);

    const EnemyUnit& zombie = PlaceTarget(mine->Position());
    StepFor(0.15f);
    EXPECT_TRUE(mine);
    StepFor(0.3f);
    EXPECT_FALSE(mine);
    EXPECT_GT(Wounds(zombie), 0);
    EXPECT_EQ(Wounds(Player()), 0);
}

TEST_F(HazardsTest, OnlyTheTenNewestMinesStayHoweverFastTheyAreLaid)
{
    Begin();
    std::vector<Ref<Landmine>> mines;
    for (int i = 0; i < 13; ++i) {
        mines.emplace_back(LayMine(OpenGround));
        StepFor(0.2f);
    }
    StepFor(3);
    EXPECT_EQ(AllActive<Landmine>().size(), 13u);
    StepFor(3);
    // Thirteen mines less the ten allowed leaves 0, 1 and 2 to go. All thirteen were still there
    // about 3 seconds after the last was laid, so the limit acts with a delay.
    for (std::size_t i = 0; i < mines.size(); ++i)
        EXPECT_EQ(static_cast<bool>(mines[i]), i >= 3) << i;
}

TEST_F(HazardsTest, SpawnedBoomerangCirclesItsMovingSpawnerAndHitsOnceAPass)
{
    Begin();
    const Template<> boomerang = WriteBoomerang();
    auto& spawner = Player().Object().AddComponent<ConstantSpawner>();
    spawner.AddSpawnable(boomerang, 10, 1, true, false, {});
    spawner.HandleSpawning(0.9f);
    EXPECT_FALSE(Shown<Boomerang>());
    spawner.HandleSpawning(0.2f);
    const Ref<Boomerang> blade = Shown<Boomerang>();
    ASSERT_TRUE(blade);
    EXPECT_NEAR(Distance(blade->Position(), OpenGround), 1, 0.01f);

    const Vec3 pivot = OpenGround + Axis::Right;
    // The blade is due here after one second, half its lifetime of 2, at its full maxDistance of 3
    // from the moved player.
    const Vec3 farthest = pivot - Axis::Right * 3.0f;
    PutPlayerAt(pivot);
    const EnemyUnit& zombie = PlaceTarget(farthest);
    StepFor(1);
    EXPECT_LT(Distance(blade->Position(), farthest), 0.3f);
    StepFor(1.1f);
    EXPECT_FALSE(blade);
    // One hit of 7, although the blade overlaps the zombie for several frames.
    EXPECT_EQ(Wounds(zombie), 7);
    EXPECT_EQ(Wounds(Player()), 0);
}

TEST_F(HazardsTest, SpawnerHoldsBackWhileSomethingIsNearAndForgetsWhatIsRemoved)
{
    Begin();
    const Template<> boomerang = WriteBoomerang();
    auto& spawner =
        *Create("{position: [-6, 0, -3], components: {ConstantSpawner: {}}}").GetComponent<ConstantSpawner>();
    spawner.AddSpawnable(boomerang, 1, 0, false, true, LayerMask::Of({"Player"}));
    spawner.HandleSpawning(5);
    EXPECT_FALSE(Shown<Boomerang>());

    PutPlayerAt({-13, 0, 8});
    // No scene time is stepped from here on, so the blade's own lifetime cannot lower the count.
    // The 5 seconds held back earlier yield one blade, not a backlog.
    spawner.HandleSpawning(0);
    spawner.HandleSpawning(0.9f);
    spawner.RemoveSpawnable(boomerang);
    spawner.HandleSpawning(5);
    EXPECT_EQ(AllActive<Boomerang>().size(), 1u);
    EXPECT_THROW(spawner.RemoveSpawnable(boomerang), std::invalid_argument);
}

TEST_F(HazardsTest, HandSlapsPlayerAndZombieAlikeUntilItIsMinedAway)
{
    Begin();
    const Ref<ZombieHand> hand =
        Template<ZombieHand>::Load("Templates/Hazards/ZombieHand").Instantiate(OpenGround + Vec3(0, 0, 3));
    StepFor(2);
    EXPECT_EQ(Wounds(Player()), 0);

    PutPlayerAt(OpenGround + Vec3(0, 0, 1.5f));
    // Both stand 1.5 from the hand: the zombie's offset from it is (0.9, -1.2).
    const EnemyUnit& zombie = PlaceTarget(OpenGround + Vec3(0.9f, 0, 1.8f));
    StepFor(0.6f);
    EXPECT_EQ(Wounds(Player()), 0);
    StepFor(3.6f); // The first slap may come down before the hand has turned far enough.
    const float wounds = Wounds(Player());
    EXPECT_GT(wounds, 0);
    EXPECT_GT(Wounds(zombie), 0);

    // Breaking the hand during its warning shows that the slap already announced no longer lands.
    ASSERT_TRUE(StepUntil([&] { return hand->Object().Find("Hand/Warning")->IsActive(); }));
    for (int hit = 0; hit < 4; ++hit) {
        // The third hit takes the collider away; the fourth finds a hand already broken and must
        // do no harm.
        EXPECT_EQ(hand->GetComponent<Collider>() != nullptr, hit < 3);
        bool givesParts = true;
        hand->ReceiveDamage(givesParts);
        EXPECT_FALSE(givesParts);
    }
    StepFor(2.1f);
    EXPECT_FALSE(hand);
    EXPECT_EQ(Wounds(Player()), wounds);
}

}
}
