/*
 * Plays the level with a real player to check zones that fill while he stands in them and then
 * hand over a part or a weapon. Most tests put him on a spot, let game time pass and read the
 * zone's progress, the progress bar or the holder of the part. Later tests follow a part after
 * pickup: dropped into a wall, put into the car, used up by the goal, or kept away by a save.
 */
#include "Engine/Input/Input.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PlayerInteractProgressDisplay.h"
#include "Tests/Support/Footprint.h"
#include "Tests/Support/LevelTest.h"

namespace Tests {

class InteractionZoneTest : public LevelTest {
protected:
    static constexpr const char* WheelPath = "Map/Junkyard/Body/Wheel";
    static constexpr const char* ShotgunPath = "Map/Junkyard/Body/Shotgun";

    void SetUp() override
    {
        LevelTest::SetUp();
        OpenArea("Junkyard");
        wheel = InLevel<GrabItem>(WheelPath);
    }

    static bool ShowsBar() { return Resolve<PlayerInteractProgressDisplay>().Object().IsActive(); }
    // The wheel's zone sits on a child object, while the shotgun carries its zone on its own
    // object, so the two are looked up differently.
    InteractionZone& WheelZone() { return *wheel->Object().Find("Zone")->GetComponent<InteractionZone>(); }

    void PickUpWheel()
    {
        PutPlayerAt(wheel->Position());
        PlayFor(1.5f);
        ASSERT_TRUE(Player().Grabber().IsHolding());
    }

    Ref<GrabItem> wheel;
};

TEST_F(InteractionZoneTest, FillsWhileHeldAndEmptiesOnLeavingEvenForAnotherZone)
{
    PutPlayerAt(wheel->Position());
    // The bar waits a moment before it appears, so that brushing past a zone does not flash it. It
    // is still hidden after 0.08 seconds and visible by 0.58.
    PlayFor(0.08f);
    EXPECT_FALSE(ShowsBar());
    PlayFor(0.5f);
    EXPECT_TRUE(ShowsBar());

    PutPlayerAt(InLevel(ShotgunPath).Position());
    PlayFor(0.5f);
    EXPECT_EQ(WheelZone().Progress(), 0);
    // The bar now belongs to the shotgun's zone. Moving straight from one zone into another must
    // empty the first without hiding the bar for the second.
    EXPECT_TRUE(ShowsBar());

    PutPlayerAt({0, 0, -5});
    PlayFor(0.5f);
    EXPECT_EQ(InLevel<InteractionZone>(ShotgunPath).Progress(), 0);
    EXPECT_FALSE(ShowsBar());
}

TEST_F(InteractionZoneTest, WhoeverStopsWhereHeTouchesAPadOrAPartIsHoldingItFromTheFirstStep)
{
    struct Case {
        const char* area;
        const char* thing;
        const char* drawer; ///< Below the thing.
        const char* model;
        const char* node;
    };
    for (const Case& thing : {Case{"Junkyard", "Shotgun", "Ring", "Models/Props/PickupPad", "Ring"},
             Case{"Junkyard", "Wheel", "Model", "Models/Props/Wheel", ""},
             Case{"Graveyard", "Rifle", "Ring", "Models/Props/PickupPad", "Ring"},
             Case{"Graveyard", "Gas", "Model", "Models/Props/Gas", ""},
             Case{"Lab", "Engine", "Model", "Models/Props/Engine", ""}}) {
        OpenArea(thing.area);
        SceneObject& object = InLevel(fmt::format("Map/{}/Body/{}", thing.area, thing.thing));
        const InteractionZone& zone = *object.GetComponentsInChildren<InteractionZone>().at(0);
        const Footprint drawn(*object.Find(thing.drawer), thing.model, thing.node);
        // Eight approaches, 45 degrees apart, catch a zone that is narrower than the drawn shape
        // on one side only.
        for (int side = 0; side < 8; ++side) {
            const Vec3 from = Yaw(45.0f * side) * Axis::Forward;
            PutPlayerAt(drawn.FirstTouch(object.Position(), from, Player().UnitSize()));
            Pass();
            EXPECT_GT(zone.Progress(), 0) << thing.thing << " from " << 45 * side << " degrees";
            // Stepping away for a frame empties the zone, so progress on the next side can only
            // come from the next stop.
            PutPlayerAt({0, 0, -5});
            Pass();
        }
    }
}

TEST_F(InteractionZoneTest, WalkingOntoThePadAndOnToThePartTakesBothAtTheFirstStop)
{
    // Holds the forward key until the player is within the given distance, measured flat so that
    // height does not count. Both walks start 4 units behind their goal along the forward axis,
    // which is why one key is enough.
    const auto walkTowards = [&](Vec3 place, float stopAt) {
        Service<Input>().Post(KeyEvent{EKey::W, true});
        ASSERT_TRUE(PlayUntil([&] { return Distance(Flatten(Player().Position()), Flatten(place)) < stopAt; }));
        Service<Input>().Post(KeyEvent{EKey::W, false});
    };
    const Vec3 pad = InLevel(ShotgunPath).Position();
    PutPlayerAt(pad - Axis::Forward * 4.0f);
    walkTowards(pad, 1.9f);
    PlayFor(1.2f);
    EXPECT_EQ(Player().Attack().CurrentWeapon()->Type, EWeaponModel::PumpShotgun);

    PutPlayerAt(wheel->Position() - Axis::Forward * 4.0f);
    PlayFor(0.5f);
    walkTowards(wheel->Position(), 1.9f);
    PlayFor(1.2f);
    EXPECT_TRUE(wheel->HasHolder());
}

TEST_F(InteractionZoneTest, AnEnemyNearbyEmptiesAZoneThatChecksForThem)
{
    SceneObject& part = Create(R"(
base: Templates/Pickups/Gas
position: [500, 0, 500]
children:
  Zone: {components: {PickupItemInteractionZone: {checkForEnemiesNearby: true, enemyCheckRadius: 3, enemyLayerMask: [EnemyUnits]}}}
)");
    const InteractionZone& zone = *part.Find("Zone")->GetComponent<InteractionZone>();
    PutPlayerAt(part.Position());
    PlayFor(0.5f);
    EXPECT_GT(zone.Progress(), 0.4f);
    // The enemy stands 2 units from the part, inside the check radius of 3, and a single frame is
    // enough to empty the zone.
    AddTarget({502, 0, 500});
    Pass();
    EXPECT_EQ(zone.Progress(), 0);
}

TEST_F(InteractionZoneTest, ABlockedPartKeepsItsProgressAndShowsItsSignUntilItIsFreed)
{
    const SceneObject& sign = *wheel->Object().Find("Sign");
    PutPlayerAt(wheel->Position());
    PlayFor(0.5f);
    const float progress = WheelZone().Progress();
    EXPECT_FALSE(sign.IsActive());

    wheel->SetBlockPickingUpExternal(true);
    // Two seconds would be more than enough to finish the pickup, so unchanged progress shows that
    // the block freezes the zone instead of emptying it.
    PlayFor(2);
    EXPECT_EQ(WheelZone().Progress(), progress);
    EXPECT_TRUE(sign.IsActive());

    wheel->SetBlockPickingUpExternal(false);
    // No frame runs between freeing the part and this check: the sign has to go at once.
    EXPECT_FALSE(sign.IsActive());
    PlayFor(1);
    EXPECT_TRUE(wheel->HasHolder());
}

TEST_F(InteractionZoneTest, APartDroppedIntoAWallCanBePickedUpAgain)
{
    PickUpWheel();
    AddWall({500, 0, 497.5f}, {10, 4});
    PutPlayerAt({500, 0, 500});
    Pass();
    Player().Grabber().DropItemOnGround();
    // The part lands one unit from the player, which is inside the wall. Its zone must still be
    // reachable from where he stands.
    EXPECT_LT(Distance(wheel->Position(), {500, 0.1f, 499}), 0.01f);
    EXPECT_FALSE(wheel->HasHolder());
    EXPECT_FALSE(Player().PlayerModel()->GetCarryAnchor(EGrabItemType::Wheel).IsActive());

    // The zone starts from nothing after a drop. The part is not taken back within half a second,
    // but it is after one and a half.
    PlayFor(0.5f);
    EXPECT_FALSE(wheel->HasHolder());
    PlayFor(1);
    EXPECT_TRUE(wheel->HasHolder());
}

TEST_F(InteractionZoneTest, ACarriedPartGoesIntoTheCarAndTheGoalUsesItUp)
{
    PickUpWheel();
    PutPlayerAt({0, 0, 5});
    Pass();
    Goal().UpdateGoal(FrameDelta);
    EXPECT_TRUE(Player().Grabber().IsHolding());

    PutPlayerAt({0, 0, 2.4f});
    Pass();
    EXPECT_FALSE(Player().Grabber().IsHolding());
    // Putting the part into the car only ends the carrying. The object lives on until the next
    // goal update consumes it.
    EXPECT_TRUE(wheel);
    Goal().UpdateGoal(FrameDelta);
    EXPECT_FALSE(wheel);
}

TEST_F(InteractionZoneTest, ATakenWeaponAndASavedPartStayAwayUntilTheyAreReset)
{
    PutPlayerAt(InLevel(ShotgunPath).Position());
    PlayFor(1.6f);
    EXPECT_EQ(Player().Attack().CurrentWeapon()->Type, EWeaponModel::PumpShotgun);
    EXPECT_FALSE(ShowsBar());
    wheel->Save();

    // The first reload sees the saved state and the second sees it cleared by the resets at the
    // end of the loop body. The objects are looked up anew each time because a reload replaces the
    // level, and the lookup must also find inactive ones.
    for (const bool isThere : {false, true}) {
        Reload();
        OpenArea("Junkyard");
        EXPECT_EQ(InLevel(ShotgunPath).IsActive(), isThere);
        EXPECT_EQ(InLevel(WheelPath).IsActive(), isThere);
        EXPECT_EQ(Player().Attack().CurrentWeapon()->Type, EWeaponModel::Pistol);
        InLevel<ISaveResetable>(ShotgunPath).ResetSave();
        InLevel<ISaveResetable>(WheelPath).ResetSave();
    }
}

}
