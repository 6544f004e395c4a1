#include "Engine/Input/Input.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/GrabItem.h"
#include "Game/Scripts/Gameplay/Units/Components/Grabbing/UnitGrabber.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PickupWeaponInteractionZone.h"
#include "Game/Scripts/Gameplay/Units/Components/Interactions/PlayerInteractProgressDisplay.h"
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
    PlayFor(0.08f);
    EXPECT_FALSE(ShowsBar());
    PlayFor(0.5f);
    EXPECT_TRUE(ShowsBar());

    PutPlayerAt(InLevel(ShotgunPath).Position());
    PlayFor(0.5f);
    EXPECT_EQ(WheelZone().Progress(), 0);
    EXPECT_TRUE(ShowsBar());

    PutPlayerAt({0, 0, -5});
    PlayFor(0.5f);
    EXPECT_EQ(InLevel<InteractionZone>(ShotgunPath).Progress(), 0);
    EXPECT_FALSE(ShowsBar());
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
    PlayFor(2);
    EXPECT_EQ(WheelZone().Progress(), progress);
    EXPECT_TRUE(sign.IsActive());

    wheel->SetBlockPickingUpExternal(false);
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
    EXPECT_LT(Distance(wheel->Position(), {500, 0.1f, 499}), 0.01f);
    EXPECT_FALSE(wheel->HasHolder());
    EXPECT_FALSE(Player().PlayerModel()->GetCarryAnchor(EGrabItemType::Wheel).IsActive());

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
