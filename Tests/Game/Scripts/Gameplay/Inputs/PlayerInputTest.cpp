/*
 * Sends raw mouse, key and touch events to the desktop and mobile controls and checks the movement
 * they report, the joystick they draw, the drop button and the key hint. The controls remember
 * presses from one event to the next, so the tests are mostly about the order of events: a press
 * that is interrupted, a release that comes while a control is hidden, several fingers at once.
 * Tests that need the mobile option set it and relaunch before they open the canvas.
 */
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Gameplay/Inputs/DesktopPlayerInput.h"
#include "Game/Scripts/Gameplay/Inputs/MobilePlayerInput.h"
#include "Tests/Support/ProjectTest.h"

namespace Tests {

namespace {

constexpr Vec2 FreeSpot{300, 600};

}

using PlayerInputTest = ProjectTest;

TEST_F(PlayerInputTest, TheMouseGivesADirectionAndTheKeysTakeOverWhenItIsIdle)
{
    Open();
    auto& input = CreateOnCanvas<DesktopPlayerInput>("Templates/Ui/DesktopPlayerInput");
    const SceneObject& base = *input.Object().Find("Joystick/Base");
    const SceneObject& stick = *input.Object().Find("Joystick/Stick");
    const Vec2 rest = CenterOf(base);
    EXPECT_EQ(rest, Vec2(270, 135));

    Send(MouseButtonEvent{FreeSpot, true});
    // The direction is measured from the point of the press, so a press alone gives none.
    EXPECT_EQ(input.Movement(), Vec2());
    Send(MouseMoveEvent{FreeSpot + Vec2(5, 0)});
    // Five pixels already give a full-length direction: the length of the drag does not scale the
    // movement.
    EXPECT_EQ(input.Movement(), Vec2(1, 0));

    Send(KeyEvent{EKey::W, true});
    Send(KeyEvent{EKey::D, true});
    Send(MouseMoveEvent{FreeSpot - Vec2(0, 300)});
    EXPECT_EQ(input.Movement(), Vec2(0, -1));
    // The pointer is 300 pixels away, but the stick is held at the edge of its base.
    EXPECT_NEAR(CenterOf(stick).y, UiSystem::ScreenRectOf(base).position.y, 0.01f);

    Send(MouseButtonEvent{FreeSpot, false});
    // With the button up the held keys count again, and a diagonal of two keys is reported as (1,
    // 1), not shortened to length 1.
    EXPECT_EQ(input.Movement(), Vec2(1, 1));
    StepFor(2);
    // The stick glides home, hence the wait and the tolerance.
    EXPECT_NEAR(Length(CenterOf(stick) - rest), 0, 0.1f);
}

TEST_F(PlayerInputTest, TheJoystickNeverSticks)
{
    for (const bool mobile : {false, true}) {
        options.mobile = mobile;
        Relaunch();
        Open();
        auto& joystick =
            *CreateOnCanvas<SceneObject>("Templates/Ui/PlayerControls").Find("Joystick")->GetComponent<Joystick>();
        const auto pointer = [&](ETouchPhase phase, Vec2 at) {
            if (mobile)
                Send(TouchEvent{7, phase, at});
            else if (phase == ETouchPhase::Moved)
                Send(MouseMoveEvent{at});
            else
                Send(MouseButtonEvent{at, phase == ETouchPhase::Began});
        };
        // Each of these ends a drag without a normal release. After the loss of focus no release
        // is sent at all, so the next round begins with a second press in a row; in the second
        // case the release comes while the joystick is hidden.
        const std::function<void()> interruptions[] = {
            [&] { Send(FocusLostEvent{}); },
            [&] {
                joystick.Object().SetActive(false);
                pointer(ETouchPhase::Ended, FreeSpot);
                Step();
                joystick.Object().SetActive(true);
            },
            [&] { joystick.CancelInput(); },
        };
        for (const auto& interrupt : interruptions) {
            pointer(ETouchPhase::Began, FreeSpot);
            pointer(ETouchPhase::Moved, FreeSpot + Vec2(40, 0));
            ASSERT_EQ(joystick.InputValue(), Vec2(1, 0));
            interrupt();
            Step();
            EXPECT_EQ(joystick.InputValue(), Vec2());
        }
    }
}

TEST_F(PlayerInputTest, EachFingerIsJudgedByWhatLiesUnderIt)
{
    options.mobile = true;
    Relaunch();
    Open();
    auto& input = CreateOnCanvas<MobilePlayerInput>("Templates/Ui/MobilePlayerInput");
    const SceneObject& drop = *input.Object().Find("Drop");
    EXPECT_FALSE(drop.IsActive());
    // Permission is given anew each frame, as a game loop might do; the button still has to reach
    // full size, so a repeated call must not restart its growth.
    for (int frame = 0; frame < 60; ++frame) {
        input.AllowDroppingItems(true);
        Step();
    }
    EXPECT_EQ(drop.LocalScale(), Vec3(1));

    Send(TouchEvent{1, ETouchPhase::Began, CenterOf(drop)});
    EXPECT_TRUE(input.IsDropping());
    Send(TouchEvent{1, ETouchPhase::Moved, CenterOf(drop) + Vec2(5, 0)});
    EXPECT_EQ(input.Movement(), Vec2());

    // The second touch, although the finger numbered 1 is the one on the button.
    Send(TouchEvent{0, ETouchPhase::Began, FreeSpot});
    Send(TouchEvent{0, ETouchPhase::Moved, FreeSpot + Vec2(0, 30)});
    // A further finger that comes and goes must not take over the steering from finger 0, nor end
    // it.
    Send(TouchEvent{2, ETouchPhase::Began, FreeSpot + Vec2(100, 0)});
    Send(TouchEvent{2, ETouchPhase::Ended, FreeSpot});
    EXPECT_EQ(input.Movement(), Vec2(0, 1));

    // Cancelling the finger on the button also stops the steering of finger 0, which has sent no
    // release.
    Send(TouchEvent{1, ETouchPhase::Cancelled, {}});
    EXPECT_EQ(input.Movement(), Vec2());
}

TEST_F(PlayerInputTest, ADropKeyReleasedWhileHiddenDoesNotDropTheNextItem)
{
    Open();
    auto& input = CreateOnCanvas<DesktopPlayerInput>("Templates/Ui/DesktopPlayerInput");
    input.AllowDroppingItems(true);
    StepFor(1);
    Send(KeyEvent{EKey::E, true});
    EXPECT_TRUE(input.IsDropping());

    // The button is hidden while E is down and the release arrives during that time, so the press
    // must be forgotten by the time dropping is allowed again.
    input.AllowDroppingItems(false);
    StepFor(1);
    Send(KeyEvent{EKey::E, false});
    input.AllowDroppingItems(true);
    EXPECT_FALSE(input.IsDropping());

    // Picked up again while the button is still on its way out.
    input.AllowDroppingItems(false);
    // No step passes between the two calls; the hiding that has just begun must not switch the
    // button off afterwards.
    input.AllowDroppingItems(true);
    StepFor(1);
    EXPECT_TRUE(input.Object().Find("Drop")->IsActive());
}

TEST_F(PlayerInputTest, TheKeysAreNamedUntilThePlayerHasSteeredOnceOnThisMachine)
{
    const auto launch = [this] {
        Open();
        return CreateOnCanvas<DesktopPlayerInput>("Templates/Ui/DesktopPlayerInput").Object().Find("Hint");
    };
    SceneObject* hint = launch();
    // Waiting alone does not remove the hint, however long the player is idle.
    StepFor(10);
    EXPECT_TRUE(hint->IsActive());

    // A tap of a key, and a launch later the hint is there again.
    Send(KeyEvent{EKey::W, true});
    StepFor(0.3f);
    Send(KeyEvent{EKey::W, false});
    Relaunch();
    hint = launch();
    EXPECT_TRUE(hint->IsActive());

    Send(KeyEvent{EKey::D, true});
    // Steering for long enough hides the hint, and the relaunch below shows that this is
    // remembered beyond the running game.
    StepFor(10);
    EXPECT_FALSE(hint->IsActive());

    Relaunch();
    hint = launch();
    EXPECT_FALSE(hint->IsActive());
}

}
