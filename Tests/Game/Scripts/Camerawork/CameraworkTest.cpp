/*
 * Exercises the follow camera, the fader and the letterbox in an opened scene. The fixture
 * instantiates its own camera, initializes it and then hands it an empty target object; the camera
 * tests move that target, the screen or the zoom and step time before they look. The fade and bar
 * tests resolve their objects instead.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"
#include "Game/Scripts/Camerawork/Fader.h"
#include "Game/Scripts/Camerawork/Letterbox.h"
#include "Tests/Support/ProjectTest.h"

namespace Tests {

class CameraworkTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        Open();
        follow = Template<CameraFollowWithOffset>::Load("Templates/Gameplay/CameraFollowWithOffset").Instantiate();
        follow->Initialize();
        target = SceneObject::Create("Target");
        follow->SetTarget(target);
    }

    Ref<CameraFollowWithOffset> follow;
    Ref<SceneObject> target;
};

TEST_F(CameraworkTest, ItSettlesOnItsTargetAfterAShakeAndStandsStillWithoutOne)
{
    target->SetPosition({10, 0, -4});
    follow->Shake(1, 0.5f, 8);
    // Has to outlast both the shake and the camera's approach, since the position is then held to
    // 0.01.
    StepFor(2);
    const Vec3 settled = follow->Position();
    EXPECT_NEAR(Distance(settled, target->Position() + follow->Offset()), 0, 0.01f);

    const Quat authored = follow->Rotation();
    follow->SnapToDesiredRotation();
    EXPECT_LT(Angle(authored, follow->Rotation()), 0.2f) << "the template's offset and angle disagree";

    target->Destroy();
    Step(3);
    // Compared exactly: a camera that has lost its target must not drift at all.
    EXPECT_EQ(follow->Position(), settled);
}

TEST_F(CameraworkTest, TheViewFollowsTheScreensShapeAndTheZoom)
{
    const Camera& camera = follow->Camera();
    Step(2);
    EXPECT_NEAR(Length(camera.HalfSize() * 2.0f - Vec2(13, 23)), 0, 0.2f);

    Service<Device>().SetScreenSize({1280, 720});
    Step(2);
    // The target still lies at the origin. Points 7.5 units away on four sides must stay in view
    // on a wide screen too, where height is the scarce side.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f})
        EXPECT_TRUE((Rect{{0, 0}, {1, 1}}).Contains(camera.WorldToViewportPoint(Yaw(yaw) * Axis::Forward * 7.5f)));

    follow->NormalizedZoom = 3;
    Step(2);
    EXPECT_EQ(camera.OrthographicSize(), 1);
}

TEST_F(CameraworkTest, AFadeRunsTheWholeWayOrTakesEffectAtOnce)
{
    auto& fader = Resolve<Fader>();
    EXPECT_TRUE(fader.Show(0).IsDone());
    EXPECT_EQ(fader.Alpha(), 1);

    // The fader already stands at 1, yet halfway through its alpha is 0.5, so a timed Show starts
    // over from 0.
    const Task<> fade = fader.Show(0.5f);
    StepFor(0.25f);
    EXPECT_NEAR(fader.Alpha(), 0.5f, 0.05f);
    StepFor(0.3f);
    EXPECT_TRUE(fade.IsDone());
}

TEST_F(CameraworkTest, BarsShownWhileTheyAreStillLeavingStay)
{
    auto& letterbox = Resolve<Letterbox>();
    letterbox.HideLetterbox(0.5f).Detach();
    StepFor(0.25f);
    letterbox.ShowLetterbox(0).Detach();
    // The hide was only half done when the instant show came. This second gives it ample time to
    // finish, and it must not switch the bars off.
    StepFor(1);
    const SceneObject& lower = *letterbox.Object().Find("Lower");
    EXPECT_TRUE(lower.IsActive());
    EXPECT_NEAR(UiSystem::ScreenRectOf(lower).position.y, 0, 0.01f);
}

}
