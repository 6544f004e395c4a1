/*
 * Checks that the skip prompt appears after its delay and asks for a skip only after one unbroken
 * hold, by key or by mouse.
 */
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"

#include "Tests/Support/ProjectTest.h"

namespace Tests {

using CutsceneSkipInterfaceTest = ProjectTest;

TEST_F(CutsceneSkipInterfaceTest, OnlyAnUnbrokenHoldOfTwoSecondsSkips)
{
    Open();
    auto& skip = Resolve<CutsceneSkipInterface>();
    const SceneObject& bar = *skip.Object().Find("Hint/Progress");
    const Task<> shown = skip.Show(1);
    StepFor(0.9f);
    EXPECT_FALSE(skip.Object().IsActive());
    StepFor(1);

    Send(KeyEvent{EKey::Space, true});
    StepFor(1.9f);
    Send(KeyEvent{EKey::Space, false});
    // The bar outlasts the release by about half a second, then goes, and the 1.9 s already held
    // are lost.
    StepFor(0.4f);
    EXPECT_TRUE(bar.IsActive());
    StepFor(0.15f);
    EXPECT_FALSE(bar.IsActive());
    EXPECT_FALSE(skip.SkipRequested);

    Send(MouseButtonEvent{{100, 400}, true});
    StepFor(2.1f);
    EXPECT_TRUE(skip.SkipRequested);

    // Hiding also clears the request, so it cannot skip the next cutscene.
    skip.Hide();
    Step();
    EXPECT_FALSE(skip.SkipRequested);
    EXPECT_TRUE(shown.IsDone());
}

}
