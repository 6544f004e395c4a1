/*
 * Checks how hint lines on the floor lay out their points and when a stopped line is handed out
 * again. Source and target both start where they are created, and each test reaches the line
 * through the handle that StartHinting returns.
 */
#include "Game/Scripts/Gameplay/Effects/OnFloorHints.h"

#include "Engine/Rendering/LineRenderer.h"
#include "Tests/Support/GameTest.h"

namespace Tests {

class OnFloorHintsTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        hints = Template<OnFloorHints>::Load("Templates/Gameplay/OnFloorHints").Instantiate();
        source = SceneObject::Create("Source");
        target = SceneObject::Create("Target");
    }

    Ref<OnFloorHints> hints;
    Ref<SceneObject> source;
    Ref<SceneObject> target;
};

TEST_F(OnFloorHintsTest, TheLineFollowsItsTargetInStepsOfTwoUpToItsLastPoint)
{
    const LineRenderer& line = *hints->StartHinting(*source, *target).Renderer->GetComponent<LineRenderer>();
    target->SetPosition({5, 0, 0});
    Step();
    // A point every 2 units from the source, then the target itself, all raised 0.1 above the
    // floor.
    EXPECT_THAT(
        line.Points(), testing::ElementsAre(Vec3(0, 0.1f, 0), Vec3(2, 0.1f, 0), Vec3(4, 0.1f, 0), Vec3(5, 0.1f, 0)));

    target->SetPosition({100, 0, 0});
    Step();
    // The line is capped at 25 points. The first 24 keep their spacing and end at 23 * 2 = 46; the
    // last jumps to the target at 100.
    ASSERT_EQ(line.Points().size(), 25u);
    EXPECT_FLOAT_EQ(line.Points()[23].x, 46);
    EXPECT_FLOAT_EQ(line.Points()[24].x, 100);

    target->Destroy();
    Step();
    EXPECT_TRUE(line.Points().empty());
}

TEST_F(OnFloorHintsTest, AStoppedLineIsUsedAgainOnlyAfterItHasFaded)
{
    const FloorHintHandle first = hints->StartHinting(*source, *target);
    hints->StopHinting(first);
    // The first line is still fading, so a new hint must get another renderer.
    EXPECT_NE(hints->StartHinting(*source, *target).Renderer, first.Renderer);
    StepFor(0.6f);
    EXPECT_FALSE(first.Renderer->Object().IsActive());
    EXPECT_EQ(hints->StartHinting(*source, *target).Renderer, first.Renderer);
}

}
