/*
 * Checks how props wear down under hits and how the player mines them, fills his load and empties
 * it at the car. Some tests strike a prop directly through Hit; others place the player and let
 * the game run, so that the breaker picks its target by itself. Most props are created on open
 * ground far from the car, where no others are in reach. Two tests walk round each kind of prop
 * and compare its drawn outline with where he can mine and where he is stopped.
 */
#include "Game/Scripts/Gameplay/LevelGoals/PlayerItemBreaker.h"

#include "Engine/Input/Input.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Game/Scripts/Economy/CurrencyPickup.h"
#include "Game/Scripts/Gameplay/LevelGoals/BreakableItem.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Tests/Support/Footprint.h"
#include "Tests/Support/LevelTest.h"

namespace Tests {

class PlayerItemBreakerTest : public LevelTest {
protected:
    static constexpr Vec3 OpenGround{500, 0, 500};

    static PlayerItemBreaker& Breaker() { return Player().Breaker(); }

    Ref<BreakableItem> AddCrate(const std::string& fields, Vec3 offset = {0, 0, 1.3f})
    {
        // The fields are spliced into an inline mapping, so an empty string leaves the template's
        // own values in force.
        SceneObject& crate =
            Create("{base: Templates/Breakables/Crate, components: {BreakableItem: {" + fields + "}}}");
        crate.SetPosition(OpenGround + offset);
        return crate.GetComponent<BreakableItem>();
    }

    static bool Hit(BreakableItem& item)
    {
        // The result comes back through the argument; starting from false, a hit that does not set
        // it counts as giving no part.
        bool givesPart = false;
        item.ReceiveDamage(givesPart);
        return givesPart;
    }
};

TEST_F(PlayerItemBreakerTest, APropCountsEveryNthHitAndWearsThroughItsStages)
{
    const Ref<BreakableItem> crate = AddCrate("totalHits: 6, countEveryXHit: 2, canGivePartsOnHit: true");
    Step();
    // Each round is two hits, of which only the second counts and gives a part. Five rounds bring
    // the hits left from 6 to 1, and the number listed is the one visual part that may be active
    // after that round.
    for (const std::size_t stage : {0, 1, 1, 2, 2}) {
        EXPECT_FALSE(Hit(*crate));
        EXPECT_TRUE(Hit(*crate));
        for (std::size_t i = 0; i < crate->VisualParts.size(); ++i)
            EXPECT_EQ(crate->VisualParts[i]->IsActive(), i == stage) << crate->HitsLeft() << " hits left";
    }
    // The bar came up with the first hit that counted and stays up, however long the prop is left alone.
    StepFor(10);
    const SceneObject* bar = crate->Object().Find("Bar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->IsActive());
    EXPECT_FLOAT_EQ(bar->GetComponent<UIBar>()->Value(), 1.0f / 6);
    Hit(*crate);
    // This is the twelfth hit and the sixth that counts, so it gives the last part and breaks the
    // prop.
    EXPECT_TRUE(Hit(*crate));
    EXPECT_FALSE(crate);
    EXPECT_FALSE(Hit(*crate));
}

TEST_F(PlayerItemBreakerTest, ABrokenPropDropsByItsChance)
{
    // The chance of 0 has to come first: coins are counted over the whole scene, and one from the
    // other round would still lie there.
    for (const float chance : {0.0f, 1.0f}) {
        const Ref<BreakableItem> crate = AddCrate("totalHits: 1, spawnOnKill: null");
        crate->SetDrop(Template<>::Load("Templates/Pickups/Coin"), chance);
        Hit(*crate);
        EXPECT_EQ(Count<CurrencyPickup>(), chance == 0 ? 0u : 1u);
    }
}

TEST_F(PlayerItemBreakerTest, MinesTheNearestPropButOnlyWhileStandingStill)
{
    // The distances are close, about 1.42 for this crate and 1.24 for the other, so the choice
    // really depends on comparing them.
    const Ref<BreakableItem> far = AddCrate("totalHits: 50", {1.1f, 0, 0.9f});
    const Ref<BreakableItem> near = AddCrate("totalHits: 50", {-0.3f, 0, 1.2f});
    PutPlayerAt(OpenGround);
    PlayFor(1.5f);
    EXPECT_LT(near->HitsLeft(), 50);
    EXPECT_EQ(far->HitsLeft(), 50);

    Service<Input>().Post(KeyEvent{EKey::W, true});
    PlayFor(0.1f);
    EXPECT_FALSE(Breaker().IsMining());
}

TEST_F(PlayerItemBreakerTest, WhoeverStandsStillWhereHeTouchesAPropMinesItWhicheverWayHeFaces)
{
    for (const char* kind : {"ScrapPile", "Crate", "MarkedCrate", "Barrel", "Canister", "Gravestone"}) {
        SceneObject& prop = Create(
            fmt::format("{{base: Templates/Breakables/{}, components: {{BreakableItem: {{totalHits: 999}}}}}}", kind));
        prop.SetPosition(OpenGround);
        const Footprint drawn(*prop.Find("Model/Stage0"), fmt::format("Models/Props/{}", kind), "Stage0");
        for (int side = 0; side < 8; ++side) {
            const Vec3 from = Yaw(45.0f * side) * Axis::Forward;
            // The player stands on the side that he is turned by, so 180 faces the prop, 90 stands
            // sideways to it and 0 turns his back on it.
            for (const float turn : {180, 90, 0}) {
                PutPlayerAt(drawn.FirstTouch(OpenGround, from, Player().UnitSize()), 45.0f * side + turn);
                PlayFor(0.05f);
                EXPECT_TRUE(Breaker().IsMining()) << kind << " from " << 45 * side << " degrees, turned " << turn;
                // He is taken out of reach between the poses, so that mining from one does not
                // carry over and pass the next.
                PutPlayerAt(OpenGround + Axis::Forward * 10.0f);
                Pass();
            }
        }
        prop.Destroy();
    }
}

TEST_F(PlayerItemBreakerTest, APropStopsWhoeverWalksAtItNearlyWhereHeTouchesWhatIsDrawnOfIt)
{
    // A prop is drawn rougher than its collider: he may stop a little short of a dent, but never sinks in far.
    constexpr float MostSunkIn = 0.15f;
    constexpr float MostShort = 0.4f;
    for (const char* kind : {"ScrapPile", "Crate", "MarkedCrate", "Barrel", "Canister", "Gravestone"}) {
        SceneObject& prop = Create(fmt::format("{{base: Templates/Breakables/{}}}", kind));
        prop.SetPosition(OpenGround);
        const Footprint drawn(*prop.Find("Model/Stage0"), fmt::format("Models/Props/{}", kind), "Stage0");
        const std::vector<Shape> solids =
            Service<PhysicsWorld>().StaticShapes({OpenGround, Vec3(5)}, LayerMask::Of({"Breakable"}));
        const float radius = Player().UnitSize();
        for (int side = 0; side < 16; ++side) {
            const Vec3 touch = drawn.FirstTouch(OpenGround, Yaw(22.5f * side) * Axis::Forward, radius) + Axis::Up;
            // How much nearer the solids let him come, or how far short of it they stop him when negative.
            float sunkIn = std::numeric_limits<float>::max();
            // The nearest solid decides. With a radius of 0.5, a clearance of 0.4 gives -0.1: he
            // is stopped 0.1 short of the drawn touch. If there were no solids, the value would
            // stay at the float maximum and fail the first check.
            for (const Shape& solid : solids)
                sunkIn = std::min(sunkIn, solid.ClearanceOf(touch).distance - radius);
            EXPECT_LT(sunkIn, MostSunkIn) << kind << " from " << 22.5f * side << " degrees";
            EXPECT_GT(sunkIn, -MostShort) << kind << " from " << 22.5f * side << " degrees";
        }
        prop.Destroy();
        Pass();
    }
}

TEST_F(PlayerItemBreakerTest, AFullLoadStopsOnlyTheMiningOfParts)
{
    const Ref<BreakableItem> source = AddCrate("totalHits: 50, canGivePartsOnHit: true");
    PutPlayerAt(OpenGround);
    PlayFor(9);
    // The prop still has hits left, so it is the full load of 10 that ends the mining.
    EXPECT_EQ(Breaker().ItemsCollectedState(), 10);
    EXPECT_FALSE(Breaker().IsMining());

    source->Object().Destroy();
    // A crate with the template's values can still be broken with that same full load.
    const Ref<BreakableItem> plain = AddCrate("");
    PlayFor(3);
    EXPECT_FALSE(plain);
}

TEST_F(PlayerItemBreakerTest, TheWholeScrapPileIsMinedInOneGoAndUnloadsEvenAfterLeavingTheCar)
{
    const Ref<BreakableItem> pile = InLevel<BreakableItem>("Map/Clearing/Body/ScrapPile");
    // Read beforehand because the pile is gone once it is mined; each hit gives one part, so the
    // load has to match this number.
    const int parts = pile->TotalHits();
    PutPlayerAt(pile->Position() - Axis::Forward * 2.2f);
    PlayFor(7);
    ASSERT_FALSE(pile);
    EXPECT_EQ(Breaker().ItemsCollectedState(), parts);
    EXPECT_EQ(Breaker().ItemsCollectedDisplayed(), parts);

    PutPlayerAt({0, 0, 3});
    Pass();
    EXPECT_EQ(Breaker().ItemsCollectedState(), parts - 1);
    PutPlayerAt(OpenGround);
    // Right after he leaves, no further part has gone, but the unloading was started at the car
    // and empties the rest without him.
    PlayFor(0.08f);
    EXPECT_EQ(Breaker().ItemsCollectedState(), parts - 1);
    PlayFor(2.5f);
    EXPECT_EQ(Breaker().ItemsCollectedState(), 0);
    EXPECT_EQ(Breaker().ItemsCollectedDisplayed(), 0);
}

}
