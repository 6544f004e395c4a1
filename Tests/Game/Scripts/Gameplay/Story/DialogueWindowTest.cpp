/*
 * Checks that a dialogue takes a press only after a short wait on each line, and that holding the
 * button down does not count as pressing again.
 */
#include "Game/Scripts/Gameplay/Story/DialogueWindow.h"

#include "Tests/Support/ProjectTest.h"

namespace Tests {

TEST_F(ProjectTest, ADialogueGoesOnByOneLineForEachPressAfterHalfASecond)
{
    Open();
    DialogueWindow& window = Template<DialogueWindow>::Load("Templates/Ui/DialogueWindow").Instantiate();
    const DialogueLine line{nullptr, "dialogue_wake_up_1"};
    const Task<> dialogue = window.ShowDialogue({{line, line}}, [] { return false; });

    // Pressed at once, this is too early for the first line, and the second of holding that
    // follows must not advance it either.
    Send(MouseButtonEvent{{10, 10}, true});
    StepFor(1);
    EXPECT_EQ(window.CurrentLine(), 0) << "too early, and then only held";
    Send(MouseButtonEvent{{10, 10}, false});

    const InputEvent presses[] = {MouseButtonEvent{{10, 10}, true}, KeyEvent{EKey::Space, true}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(window.CurrentLine(), i);
        // Waiting 0.6 s gets past the half second for which a line ignores presses.
        StepFor(0.6f);
        Send(presses[i]);
    }
    EXPECT_TRUE(window.Object().IsActive()) << "the game stays paused while it closes";
    ASSERT_TRUE(StepUntil([&] { return dialogue.IsDone(); }, 1));
    EXPECT_FALSE(window.Object().IsActive());
}

}
