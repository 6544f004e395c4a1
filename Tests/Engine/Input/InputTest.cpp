/*
 * Feeds raw events to the input service and checks what a frame sees of them. Frame posts a batch
 * and steps once. When a batch holds more than one frame can show, such as a press with its
 * release, the rest waits for later frames in its original order; several tests therefore call
 * Frame again with no events to see what was held back.
 */
#include "Engine/Input/Input.h"

#include "Engine/Platform/Device.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

class InputTest : public EngineTest {
protected:
    static Input& In() { return Service<Input>(); }

    void Frame(std::initializer_list<InputEvent> events = {})
    {
        for (const InputEvent& event : events)
            In().Post(event);
        Step();
    }

    /// Each touch as "finger:phase@x".
    static std::string Touches()
    {
        // Indexed by the phase's number, so the order must match ETouchPhase.
        constexpr std::array phases{"Began", "Moved", "Stationary", "Ended", "Cancelled"};
        std::string text;
        for (const Touch& touch : In().Touches())
            text += fmt::format("{}:{}@{} ", touch.fingerId, phases[static_cast<int>(touch.phase)], touch.position.x);
        return text;
    }
};

TEST_F(InputTest, AxesComeFromLettersAndArrowsAndOppositesCancel)
{
    // D and the right arrow both mean right, yet the axis is 1 and not 2.
    Frame({KeyEvent{EKey::D, true}, KeyEvent{EKey::RightArrow, true}, KeyEvent{EKey::S, true}});
    EXPECT_EQ(In().RawAxis("Horizontal"), 1);
    EXPECT_EQ(In().RawAxis("Vertical"), -1);

    // S is still held from the frame before, so the up arrow brings the vertical axis to 0.
    Frame({KeyEvent{EKey::UpArrow, true}, KeyEvent{EKey::D, true}});
    EXPECT_EQ(In().RawAxis("Vertical"), 0);
    EXPECT_FALSE(In().KeyDown(EKey::D)) << "a key's repeat is not a new press";
    EXPECT_THROW(In().RawAxis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, AClickWithinOneFrameIsSeenDownAndUpWhereEachHappened)
{
    // The press takes the first frame at 10, the release the second at 20, and the move after it
    // the third at 99. The move to 15 is never seen.
    Frame({MouseButtonEvent{{10, 0}, true}, MouseMoveEvent{{15, 0}}, MouseButtonEvent{{20, 0}, false},
        MouseMoveEvent{{99, 0}}});
    EXPECT_TRUE(In().MouseDown() && In().MouseHeld() && In().PrimaryDown());
    EXPECT_EQ(In().MousePosition().x, 10);

    Frame();
    EXPECT_FALSE(In().MouseHeld());
    EXPECT_EQ(In().MousePosition().x, 20);

    Frame();
    EXPECT_EQ(In().MousePosition().x, 99);
}

TEST_F(InputTest, TypingKeepsItsOrderAcrossQuickKeys)
{
    // Press and release of Backspace cannot share a frame, so the release waits, and "b" waits
    // behind it to keep the order.
    Frame({TextEvent{"я"}, KeyEvent{EKey::Backspace, true}, KeyEvent{EKey::Backspace, false}, TextEvent{"b"}});
    EXPECT_EQ(In().TypedText(), "я");
    EXPECT_TRUE(In().KeyDown(EKey::Backspace));
    Frame();
    EXPECT_EQ(In().TypedText(), "b");
    EXPECT_FALSE(In().KeyHeld(EKey::Backspace));
}

TEST_F(InputTest, FingersKeepTheirIdsThroughEveryPhase)
{
    using enum ETouchPhase;
    Frame({TouchEvent{4, Began, {1, 0}}, TouchEvent{7, Began, {2, 0}}, TouchEvent{4, Ended, {3, 0}}});
    EXPECT_EQ(Touches(), "4:Began@1 7:Began@2 ");
    Frame();
    EXPECT_EQ(Touches(), "4:Ended@3 7:Stationary@2 ");
    // Two moves in a row fit in one frame, which shows the last position.
    Frame({TouchEvent{7, Moved, {5, 0}}, TouchEvent{7, Moved, {6, 0}}});
    EXPECT_EQ(Touches(), "7:Moved@6 ");

    // The finger comes down again with no release in between.
    Frame({TouchEvent{7, Began, {8, 0}}});
    EXPECT_EQ(Touches(), "7:Cancelled@6 ");
    Frame();
    EXPECT_EQ(Touches(), "7:Began@8 ");
}

TEST_F(InputTest, GoingToTheBackgroundReleasesEverything)
{
    Frame({KeyEvent{EKey::W, true}, MouseButtonEvent{{}, true}, TouchEvent{0, ETouchPhase::Began, {1, 0}}});
    Service<Device>().SetInBackground(true);
    Service<Device>().SetInBackground(false);
    // The touch was cancelled by the switch, so the later move of the same finger is ignored and
    // the cancel is reported at the old position, 1.
    Frame({TouchEvent{0, ETouchPhase::Moved, {2, 0}}});
    EXPECT_TRUE(In().FocusLost() && !In().KeyHeld(EKey::W) && !In().MouseHeld());
    EXPECT_EQ(Touches(), "0:Cancelled@1 ");

    Frame();
    EXPECT_FALSE(In().FocusLost());
    EXPECT_EQ(Touches(), "");
}

}
