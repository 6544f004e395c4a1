/*
 * Checks the goal hint in a loaded level: its camera pan, the pause that goes with it, and its
 * marks. The tests share one hint and one follow camera, both resolved from the container, and aim
 * them at a target placed relative to the player. They then advance simulated time and read the
 * state at chosen moments.
 */
#include "Game/Scripts/Gameplay/UserInterface/GoalHint.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Tests/Support/LevelTest.h"

namespace Tests {

class GoalHintTest : public LevelTest {
protected:
    void SetUp() override
    {
        // Runs first because the lines below resolve the player, camera and hint. Snapping the
        // camera keeps a leftover glide from affecting what is on screen.
        LevelTest::SetUp();
        Follow().SetTarget(Player().Object());
        Follow().SnapToDesiredPosition();
        Hint().Show(true).Detach();
        Step();
    }

    static GoalHint& Hint() { return Resolve<GoalHint>(); }
    static CameraFollowWithOffset& Follow() { return Resolve<CameraFollowWithOffset>(); }
    static bool Shows(const std::string& path) { return Hint().Object().Find("Card/" + path)->IsActive(); }

    static SceneObject& AimAt(Vec3 offset)
    {
        SceneObject& target = SceneObject::Create("Target");
        target.SetPosition(Player().Position() + offset);
        Hint().SetTarget(target);
        return target;
    }
};

TEST_F(GoalHintTest, APanToAFarTargetPausesTheGameUntilTheCameraIsBack)
{
    const SceneObject& target = AimAt({30, 0, 0});
    Hint().ZoomInOnTarget();
    StepFor(2.1f);
    EXPECT_EQ(Follow().GetTarget()->Position(), target.Position());
    // A second tap, 2.1 s into the pan. The pause still holds at 5.2 s and is over by 5.5 s.
    Hint().ZoomInOnTarget();
    StepFor(3.1f);
    EXPECT_TRUE(Hint().ShouldPauseTheGame());
    StepFor(0.3f);
    EXPECT_FALSE(Hint().ShouldPauseTheGame());
    EXPECT_FALSE(Hint().ZoomingInOnTarget());
    EXPECT_EQ(Follow().GetTarget().Get(), &Player().Object());
}

TEST_F(GoalHintTest, APanOnTheScreenNeitherPausesNorTakesTheCameraBackFromACutscene)
{
    AimAt({2, 0, 0});
    Click(Hint());
    EXPECT_TRUE(Hint().ZoomingInOnTarget());
    EXPECT_FALSE(Hint().ShouldPauseTheGame());

    // Another owner takes the camera in mid-pan, and the end of the pan must not hand it back to
    // the player.
    Follow().SetTarget(Goal().CarTransform());
    ASSERT_TRUE(StepUntil([] { return !Hint().ZoomingInOnTarget(); }));
    EXPECT_EQ(Follow().GetTarget().Get(), &Goal().CarTransform());
}

TEST_F(GoalHintTest, ATapDoesNothingWhileTheTargetIsInactiveOrGone)
{
    SceneObject& target = AimAt({30, 0, 0});
    target.SetActive(false);
    Hint().ZoomInOnTarget();
    // Reactivated before it is destroyed, so the second tap meets a missing target and not just an
    // inactive one.
    target.SetActive(true);
    target.Destroy();
    Step();
    Hint().ZoomInOnTarget();
    EXPECT_FALSE(Hint().ZoomingInOnTarget());
}

TEST_F(GoalHintTest, MarksSettleOnTheLastStateWhenTheyAreSetEveryFrame)
{
    // The two-frame flip leaves little time for a transition before the opposite state is
    // requested again.
    for (const auto& [isDone, frames] : {std::pair{true, 30}, {false, 2}, {true, 30}}) {
        for (int i = 0; i < frames; ++i) {
            Hint().SetCheckmark(isDone);
            Hint().SetProgressBar(true, isDone ? 1 : 0.5f);
            Step();
        }
    }
    EXPECT_TRUE(Shows("Checkmark"));
    EXPECT_EQ(Hint().Object().Find("Card/Checkmark")->LocalScale(), Vec3(1));
    EXPECT_FALSE(Shows("LensAnchor/Lens"));
    EXPECT_TRUE(Shows("Progress/Completed"));
    EXPECT_FALSE(Shows("Progress/Partial"));
}

}
