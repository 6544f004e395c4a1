/*
 * Checks the basic interface widgets one at a time, each built from a few lines of YAML on its own
 * canvas. Showing and hiding return tasks, and much here depends on how those end: at once, after
 * the tweens, or cancelled. Input goes in as raw pointer, touch and key events, so presses travel
 * through the UI system to the buttons. The last tests cover the trailing bar, texts and the grid
 * layout.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Launch.h"
#include "Game/Scripts/Localization/Localizer.h"
#include "Game/Scripts/Utils/UserInterface/UIBarWithDelay.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/IsRect.h"

namespace Tests {

using namespace Game::Scripts;

namespace {

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest()
    {
        // Set in the constructor, which runs before SetUp. Tests that change the options later
        // relaunch the engine to apply them.
        options.screenSize = {1080, 1920};
        options.registerTypes = Game::Scripts::RegisterTypes;
    }

    template <class T>
    T& CreateWidget(const std::string& yaml)
    {
        // The component is dereferenced unchecked, so the YAML or its base template must supply a
        // T.
        return *Create(yaml, &Create("components: {Canvas: {}}")).GetComponent<T>();
    }

    // Fades for one second in each direction.
    UIElement& CreateFadingElement()
    {
        return CreateWidget<UIElement>(
            "components: {UIElement: {animation: {alpha: {activeValue: 1, activateTime: 1, deactivateTime: 1}}}}");
    }

    UIButton& CreateButton()
    {
        auto& button =
            CreateWidget<UIButton>("base: Templates/Ui/Widgets/Button\ncomponents: {UIButton: {keyCode: E}}");
        button.SetCallback([this] { ++clicks; });
        return button;
    }

    /// Hidden. Its button counts the clicks, and it ignores presses for half a second after it opens.
    UIPanel& CreateGuardedWindow()
    {
        WriteAsset("Configs/HalfSecondGuard.yaml", "type: UIPressGuardTiming\nseconds: 0.5\n");
        auto& window =
            CreateWidget<UIPanel>("components: {UIPanel: {}, UIPressGuard: {timing: Configs/HalfSecondGuard}}\n"
                                  "children:\n"
                                  "  Button:\n"
                                  "    base: Templates/Ui/Widgets/Button\n"
                                  "    components: {UIButton: {keyCode: E}}");
        Button(window).SetCallback([this] { ++clicks; });
        window.Hide(true).Detach();
        return window;
    }

    // Relies on the window having a direct child called Button with that component.
    static UIButton& Button(const UIPanel& window) { return *window.Object().Find("Button")->GetComponent<UIButton>(); }

    int clicks = 0;
};

// Sets the flag only if the awaited transition ends normally. A cancelled one leaves the coroutine
// at the co_await, so a task that is done with its flag still false means cancellation. The flag
// must outlive the task.
Task<> NoteCompletion(Task<> transition, bool* completed)
{
    co_await transition;
    *completed = true;
}

}

TEST_F(WidgetsTest, AnElementHidesWhenItsTweensEndOrAtOnceWithoutAny)
{
    UIElement& plain = CreateWidget<UIElement>("components: {UIElement: {}}");
    // With no tween to wait for, the task is finished on return and the object is already
    // inactive.
    EXPECT_TRUE(plain.Hide().IsDone());
    EXPECT_FALSE(plain.Object().IsActive());

    UIElement& fading = CreateFadingElement();
    fading.Hide().Detach();
    // The fade out lasts one second, so the object is still active at 0.9 s and gone at 1.1 s.
    StepFor(0.9f);
    EXPECT_TRUE(fading.Object().IsActive());
    StepFor(0.2f);
    EXPECT_FALSE(fading.Object().IsActive());

    // An immediate show completes without playing the fade in, so the alpha stays at the 0 where
    // the hide left it.
    EXPECT_TRUE(fading.Show(true).IsDone());
    EXPECT_EQ(CanvasGroup::Of(fading.Object()).Alpha(), 0);
}

TEST_F(WidgetsTest, AWindowPopsItsPanelPastFullSizeAndSettles)
{
    auto& window = CreateWidget<UIElement>("base: Templates/Ui/Widgets/Window\ncomponents: {UIPanel: "
                                           "{animation: {preset: Configs/Ui/Window, transform: Panel}}}");
    const SceneObject& panel = *window.Object().Find("Panel");
    const Task<> showing = window.Show();
    // Read before any frame has run: the show itself must set the starting alpha, or the window
    // would flash at full strength.
    EXPECT_EQ(CanvasGroup::Of(window.Object()).Alpha(), 0);
    ASSERT_TRUE(StepUntil([&] { return panel.LocalScale().x > 1; }));
    ASSERT_TRUE(StepUntil([&] { return showing.IsDone(); }));
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, ACancelledHideLeavesTheElementShownWhereItWas)
{
    // The first pass cancels in mid-fade. The second cancels when the alpha has just reached 0 but
    // the hide has not yet completed; even then the element must stay active.
    for (const float stopAt : {0.5f, 0.0f}) {
        UIElement& element = CreateFadingElement();
        bool completed = false;
        const Task<> flow = NoteCompletion(element.Hide(), &completed);
        const CanvasGroup& group = CanvasGroup::Of(element.Object());
        ASSERT_TRUE(StepUntil([&] { return group.Alpha() <= stopAt; }));
        const float alpha = group.Alpha();

        element.CancelAnimations();
        StepFor(1);
        EXPECT_TRUE(flow.IsDone());
        EXPECT_FALSE(completed);
        EXPECT_TRUE(element.Object().IsActive());
        // Compared after a further second, so a tween that kept running would be noticed.
        EXPECT_EQ(group.Alpha(), alpha);
    }
}

TEST_F(WidgetsTest, DestroyingAnElementCancelsWhoeverAwaitsIt)
{
    UIElement& element = CreateFadingElement();
    bool completed = false;
    const Task<> flow = NoteCompletion(element.Show(), &completed);
    element.Object().Destroy();
    // The frames let the cancellation reach the awaiting coroutine.
    Step(2);
    EXPECT_TRUE(flow.IsDone());
    EXPECT_FALSE(completed);
}

TEST_F(WidgetsTest, TheDesktopRectangleIsForLandscapeScreensOnly)
{
    // A square screen does not count as landscape, but one pixel more in width does. The width of
    // 10 comes from the element's own size, 30 from the third number of the desktop rectangle.
    for (const auto& [screen, width] : {std::pair{Vec2i(900, 900), 10}, {{901, 900}, 30}}) {
        options.screenSize = screen;
        Relaunch();
        auto& element = CreateWidget<UIElement>("components: {RectTransform: {size: 10}, UIElement: "
                                                "{useCustomRectForDesktop: true, desktopRect: [1, 2, 30, 40]}}");
        EXPECT_EQ(element.Transform().Size().x, width);

        // From either start the screen is resized to portrait and then to landscape, so the choice
        // has to be undone as well as made while running.
        for (const auto& [resized, newWidth] : {std::pair{Vec2i(600, 900), 10}, {{1600, 900}, 30}}) {
            Service<Device>().SetScreenSize(resized);
            Step();
            EXPECT_EQ(element.Transform().Size().x, newWidth);
        }
    }
}

TEST_F(WidgetsTest, AButtonSoundsAndShrinksOnThePressAndActsOnTheRelease)
{
    UIButton& button = CreateButton();
    std::string sound;
    // Keys are appended, so a sound requested twice would show up as a doubled name.
    UIButton::ClickSoundRequest.Subscribe(owner, [&](const std::string& key) { sound += key; });

    Send(MouseButtonEvent{CenterOf(button.Object()), true});
    EXPECT_TRUE(button.WasPressedThisFrame());
    Step();
    // The pressed-this-frame state lasts for one frame only, while the button stays pressed until
    // the release.
    EXPECT_FALSE(button.WasPressedThisFrame());
    StepFor(0.2f);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.9f);
    EXPECT_EQ(clicks, 0);

    Send(MouseButtonEvent{CenterOf(button.Object()), false});
    StepFor(0.4f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sound, "ui_click");
    EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, AButtonsKeyActsOnlyWhenAPointerCould)
{
    UIButton& button = CreateButton();
    Tap(EKey::E);
    EXPECT_EQ(clicks, 1);

    Send(KeyEvent{EKey::E, true});
    // Losing focus drops the press, and no click may follow from it.
    Send(FocusLostEvent{});
    EXPECT_FALSE(button.IsPressed());

    Send(KeyEvent{EKey::E, true});
    // A canvas with a higher sort order now covers the button, so a release that began as a valid
    // press must not click.
    SceneObject& blocker = Create("components: {Canvas: {sortOrder: 1}, NonDrawGraphic: {}}");
    Send(KeyEvent{EKey::E, false});
    EXPECT_FALSE(button.IsPressed());

    // The reverse order: the key goes down while the button is covered and comes up after the
    // cover is gone. The count is still 1 from the first tap.
    Send(KeyEvent{EKey::E, true});
    blocker.Destroy();
    Send(KeyEvent{EKey::E, false});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AWindowThatHasJustOpenedIgnoresAPressThatBeginsTooSoon)
{
    UIPanel& window = CreateGuardedWindow();
    struct Case {
        float stall;      ///< Seconds of the first frame after the window began to show.
        float pressAfter; ///< Seconds of ordinary frames after that, before the press.
        bool clicks;
    };
    // With ordinary frames the half-second guard refuses a press at 0.45 s and accepts one at 0.55
    // s. A stalled first frame of 0.6 s does not use up the guard: a press 0.3 s later is still
    // refused, but one 0.45 s later is accepted. The long frame therefore counts only for a small
    // part of its length.
    for (const auto [stall, pressAfter, shouldClick] : {Case{0, 0, false}, {0, 0.3f, false}, {0, 0.45f, false},
             {0, 0.55f, true}, {0, 2, true}, {0.6f, 0, false}, {0.6f, 0.3f, false}, {0.6f, 0.45f, true}}) {
        SCOPED_TRACE(testing::Message() << stall << " s stall, then " << pressAfter << " s");
        window.Show().Detach();
        if (stall > 0)
            Step(1, stall);
        StepFor(pressAfter);
        // Reset before each press, so that the check covers this case alone.
        clicks = 0;
        Click(Button(window));
        EXPECT_EQ(clicks, shouldClick ? 1 : 0);
        // Hiding at once makes the next case open the window afresh and start its guard again.
        window.Hide(true).Detach();
    }
}

TEST_F(WidgetsTest, APressFromBeforeAWindowOpenedOrFromTooSoonNeverClicksItButAKeyActsAtOnce)
{
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "finger" : "mouse");
        options.mobile = mobile;
        // The choice between finger and mouse takes effect with the relaunch, which is why the
        // window is created anew inside the loop.
        Relaunch();
        clicks = 0;
        UIPanel& window = CreateGuardedWindow();
        UIButton& button = Button(window);
        // Shown briefly only to measure where the button lies. The window is hidden again before
        // the first press, but the pointer needs the spot.
        window.Show(true).Detach();
        const Vec2 spot = CenterOf(button.Object());
        window.Hide(true).Detach();
        const auto pointer = [&](bool down) {
            if (mobile)
                Send(TouchEvent{3, down ? ETouchPhase::Began : ETouchPhase::Ended, spot});
            else
                Send(MouseButtonEvent{spot, down});
        };

        // Down on the spot before the window is there, up long after it has opened there.
        pointer(true);
        window.Show().Detach();
        StepFor(1);
        pointer(false);
        EXPECT_EQ(clicks, 0);

        // Down too soon and held until the window has long been open: it never even looks pressed.
        window.Hide(true).Detach();
        window.Show().Detach();
        StepFor(0.2f);
        pointer(true);
        StepFor(1);
        EXPECT_FALSE(button.IsPressed());
        EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
        pointer(false);
        EXPECT_EQ(clicks, 0);

        window.Hide(true).Detach();
        window.Show().Detach();
        // The key is tapped with no wait after the window opens: the guard holds back pointers but
        // not keys.
        Tap(EKey::E);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WidgetsTest, ATrailingBarTurnsTowardsTheNewestValue)
{
    auto& bar =
        CreateWidget<UIBar>("base: Templates/Ui/Widgets/Bar\ncomponents: {UIBarWithDelay: {delayedBar: Trail}}");
    const Slider& trail = *bar.Object().Find("Trail")->GetComponent<Slider>();
    bar.SetValue(1);
    Step(1, 0.1f);
    // The value turns round after 0.1 s, while the trail may still be moving. The bar itself jumps
    // to 0, and the trail is expected at 0.25 on its way down.
    bar.SetValue(0);
    Step(1, 0.1f);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_NEAR(trail.Value(), 0.25f, 1e-4f);
}

TEST_F(WidgetsTest, ATextShowsItsKeyTranslatedUnlessItHasBeenSet)
{
    struct : ILanguageProvider {
        ELanguage CurrentLanguage() const override { return ELanguage::Russian; }
    } russian;
    WriteAsset("Table.yaml", "{type: LocalizationTable, entries: [{key: go, valueEN: Go, valueRU: Вперёд}]}");
    // Not passed to the texts, so building it must be enough for them to find it.
    const Localizer localizer(Service<AssetLibrary>().Load<LocalizationTable>("Table"), russian);

    const std::string yaml = "components: {Text: {}, UIText: {key: go, translateOnSet: true}}";
    auto& untouched = CreateWidget<UIText>(yaml);
    auto& set = CreateWidget<UIText>(yaml);
    // Set before the first frame, so the text's own key must not overwrite it later. A key missing
    // from the table is shown as it is.
    set.SetText("unknown");
    Step();
    EXPECT_EQ(untouched.Label().Value(), "Вперёд");
    EXPECT_EQ(set.Label().Value(), "unknown");
    set.SetText("go");
    // Checked without another frame: with translateOnSet the translation happens inside the call.
    EXPECT_EQ(set.Label().Value(), "Вперёд");
}

TEST_F(WidgetsTest, CharactersAppearOneAfterAnotherUntilCancelled)
{
    auto& text = CreateWidget<UIText>("base: Templates/Ui/Widgets/Label");
    text.SetText("Где моё колесо?");
    text.PlayAppearAnimation();
    // After 0.2 s the animation is cancelled, and the colours read a second later must be those of
    // that moment. Character 3 is fully visible, 6 is half faded in and 14, the question mark, has
    // not begun. Positions count characters and not bytes, which differ in Cyrillic text.
    Step(2, 0.1f);
    text.CancelTextAnimation();
    StepFor(1);
    EXPECT_EQ(text.Label().CharacterColor(3).a, 1);
    EXPECT_NEAR(text.Label().CharacterColor(6).a, 0.5f, 1e-3f);
    EXPECT_EQ(text.Label().CharacterColor(14).a, 0);
}

TEST_F(WidgetsTest, AGridCentresOnlyARowThatIsNotFull)
{
    SceneObject& grid = Create(R"(
components: {Canvas: {}, CenteredLayoutGroup: {childSize: [80, 50], spacing: [20, 10], columnCount: 3}}
)");
    const auto add = [&] { return &Create("components: {RectTransform: {}}", &grid); };
    // A braced list is evaluated from left to right, so the cells are added in index order.
    const std::array cells{add(), add(), add(), add(), add()};
    // Coordinates start at the bottom of the 1920-pixel screen: the top row lies at 1920 - 50 =
    // 1870, the next at 1870 - 10 - 50 = 1810. The third column starts at 2 * (80 + 20) = 200.
    EXPECT_THAT(UiSystem::ScreenRectOf(*cells[2]), IsRect(200, 1870, 80, 50));
    // A full row is 3 * 80 + 2 * 20 = 280 wide and this row of two is 180, so it moves right by
    // (280 - 180) / 2 = 50. The sixth cell fills the row and the shift goes back to 0.
    EXPECT_THAT(UiSystem::ScreenRectOf(*cells[3]), IsRect(50, 1810, 80, 50));
    add();
    EXPECT_THAT(UiSystem::ScreenRectOf(*cells[3]), IsRect(0, 1810, 80, 50));
}

}
