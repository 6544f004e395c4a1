/*
 * Plays clips on small scenes and checks the resulting pose, active state, events and errors. The
 * first three tests build the same area from YAML, whose clip moves, turns and activates a child
 * found by its path; the last one uses a clip stored in a model. Time moves only through the step
 * helpers, so poses can be compared with exact points on the tracks.
 */
#include "Engine/Animation/ClipPlayer.h"

#include "Tests/Engine/Animation/AnimationEventLog.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using testing::ElementsAre;

using ClipPlayerTest = EngineTest;

constexpr auto RisingArea = R"(
components:
  ClipPlayer:
    clip:
      type: ObjectClip
      tracks:
        - path: Body
          position: [[0, [0, -4, 0]], [1, [0, 0, 0], InQuad]]
          rotation: [[0, 0], [1, [0, 360, 0]]]
          active: [[0.25, true]]
      events: [[0, Begun], [1, Risen]]
children:
  Body: {active: false}
)";

TEST_F(ClipPlayerTest, MovesAndActivatesChildrenAndStopsAtTheEnd)
{
    SceneObject& area = Create(RisingArea);
    const SceneObject& body = *area.Find("Body");
    const auto& events = area.AddComponent<AnimationEventLog>().names;
    ClipPlayer& player = *area.GetComponent<ClipPlayer>();

    player.Play();
    EXPECT_EQ(body.LocalPosition().y, -4);
    EXPECT_FALSE(body.IsActive());

    // Eight steps of 0.0625 add up to exactly 0.5 s. That is past the activation at 0.25, InQuad
    // gives 0.5 * 0.5 = 0.25 and so y = -4 + 4 * 0.25 = -3, and half of 360 degrees turns forward
    // to -z.
    Step(8, 0.0625f);
    EXPECT_TRUE(body.IsActive());
    EXPECT_NEAR(body.LocalPosition().y, -3, 0.001f);
    EXPECT_NEAR(body.Forward().z, -1, 0.001f);

    StepFor(2);
    EXPECT_EQ(body.LocalPosition().y, 0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(events, ElementsAre("Begun", "Risen"));
}

TEST_F(ClipPlayerTest, SettingTheTimeToTheEndAppliesTheFinalStateAtOnceWithoutEvents)
{
    SceneObject& area = Create(RisingArea);
    const auto& events = area.AddComponent<AnimationEventLog>().names;
    ClipPlayer& player = *area.GetComponent<ClipPlayer>();

    player.Play();
    player.SetTime(player.Length());
    EXPECT_TRUE(area.Find("Body")->IsActive());
    EXPECT_EQ(area.Find("Body")->LocalPosition().y, 0);
    // The extra steps would reveal events that were only postponed by the jump.
    Step(2);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(ClipPlayerTest, ReportsAMissingChildOnce)
{
    SceneObject& area = Create(RisingArea);
    area.Find("Body")->SetName("Other");
    area.GetComponent<ClipPlayer>()->Play();
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"Body\"")));
}

TEST_F(ClipPlayerTest, PlaysAClipOfItsModel)
{
    SceneObject& spitter =
        Create("components: {ModelPose: {model: Models/Weapons/Spitter}, ClipPlayer: {modelClip: Spit}}");
    ModelPose& pose = *spitter.GetComponent<ModelPose>();
    // Column 3 of the node's matrix is its translation. It is read anew on every call, so the
    // lambda follows the pose.
    const auto muzzle = [&] { return Vec3(pose.Matrices()[pose.GetModel().FindNode("Muzzle")][3]); };
    const Vec3 resting = muzzle();

    spitter.GetComponent<ClipPlayer>()->Play();
    EXPECT_TRUE(StepUntil([&] { return Distance(muzzle(), resting) > 0.02f; }, 0.5f));
}

}
}
