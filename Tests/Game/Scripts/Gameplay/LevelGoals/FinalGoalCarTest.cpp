/*
 * Checks that the car shows the repairs it loads from the save, and that its final drive announces
 * the start before it moves.
 */
#include "Game/Scripts/Integrations/Saves/ISaveLoad.h"
#include "Tests/Support/LevelTest.h"

namespace Tests {

using FinalGoalCarTest = LevelTest;

TEST_F(FinalGoalCarTest, StoredRepairsComeBackInOrderWithoutThoseThatHaveNoVisuals)
{
    using enum EGrabItemType;
    ISaveLoad& saves = Resolve<ISaveLoad>();
    FinalGoalCar& car = Goal().Car();
    // Saving on each visual update makes the load write back what it really applied. That is how
    // the door, which has no visuals, drops out of the stored list while the order and the second
    // wheel stay.
    car.VisualUpdated.Subscribe(car, &FinalGoalCar::Save);
    saves.Save("CarVisuals", SavedItems{Wheel, Door, Hood, Wheel});

    car.Load();
    EXPECT_TRUE(InLevel("Car/Chassis/WheelMended").IsActive());
    EXPECT_FALSE(InLevel("Car/Chassis/WheelBroken").IsActive());
    EXPECT_TRUE(InLevel("Car/Chassis/Springs/Shell/GasBroken").IsActive());
    EXPECT_EQ(saves.Load("CarVisuals", SavedItems()), (SavedItems{Wheel, Hood, Wheel}));

    car.ResetSave();
    Reload();
    Goal().Car().Load();
    EXPECT_FALSE(InLevel("Car/Chassis/WheelMended").IsActive());
}

TEST_F(FinalGoalCarTest, TheDriveAwayAnnouncesItsStartBeforeTheCarMoves)
{
    std::optional<Vec3> start;
    // The callback notes where the car stands at the event itself: still at the origin, though the
    // drive ends beyond 40.
    Goal().AnimationEvents().AddOneTimeCallback("StartMoving", [&] { start = Goal().CarTransform().Position(); });
    const Task<> drive = Goal().Car().PlayFinalDriveAnimation();
    StepFor(0.7f); // The story listens only from about here.
    EXPECT_FALSE(start);

    ASSERT_TRUE(StepUntil([&] { return drive.IsDone(); }, 15));
    ASSERT_TRUE(start);
    EXPECT_LT(Length(*start), 0.1f);
    EXPECT_GT(Goal().CarTransform().Position().x, 40);
}

}
