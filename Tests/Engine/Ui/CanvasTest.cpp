/*
 * Checks the UI from layout to painting: rectangles, pointer and touch routing, text wrapping,
 * world canvases, and the ready-made controls. Tests build canvases from YAML, send input or
 * collect draw lists, and compare the results in screen pixels, whose origin is at the bottom
 * left. Pointer tests share a global list to which probes on the targets add what they hear;
 * taking the list empties it. The numbers rest on the fixture's screen of 1080 by 1920.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/UiSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/IsRect.h"

namespace Tests {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> heard;

/// Each line in UTF-8, for texts of Latin and Cyrillic letters.
std::vector<std::string> LinesOf(const TextLayout& layout)
{
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        std::string& text = lines.emplace_back();
        // A line's begin and end count characters of the whole text, not bytes.
        for (const char32_t c : std::u32string_view(layout.Characters()).substr(line.begin, line.end - line.begin)) {
            if (c < 0x80) {
                text += static_cast<char>(c);
            } else {
                // Two bytes reach up to U+07FF, enough for Cyrillic: U+044F becomes D1 8F.
                text += static_cast<char>(0xC0 | c >> 6);
                text += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    return lines;
}

class PointerProbe final : public Component, public IPointerHandler {
    void OnPointerDown(const PointerEvent&) override { heard.push_back(Object().Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back(Object().Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back(Object().Name() + " click"); }
};

class CanvasTest : public EngineTest {
protected:
    // Set in the constructor because it must be in place before SetUp runs.
    CanvasTest() { options.screenSize = {1080, 1920}; }

    /// Two overlapping targets, Back about (540, 960) and Front about (640, 960), under a plain picture.
    SceneObject& CreateTargets()
    {
        // Registered here and not in SetUp, so a test that names PointerProbe in its YAML has to
        // come through this method.
        Register<PointerProbe>();
        heard.clear();
        return Create(R"(
components: {Canvas: {}, CanvasGroup: {}}
children:
  Back: {components: {RectTransform: {size: 200}, Image: {}, PointerProbe: {}}}
  Front: {components: {RectTransform: {size: 100, position: [100, 0]}, Image: {}, PointerProbe: {}}}
  Decoration: {components: {Image: {}}}
)");
    }

    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

}

TEST_F(CanvasTest, RectanglesFollowAnchorsScreenAndMovesWithoutAFrame)
{
    SceneObject& root = Create(R"(
components: {Canvas: {}}
children:
  Strip:
    components: {RectTransform: {anchor: StretchTop, margin: [40, 0], size: [0, 200], position: [0, -20]}}
    children:
      Badge: {scale: 2, components: {RectTransform: {anchor: Right, size: 50}}}
)");
    RectTransform& strip = RectTransform::Of(*root.Find("Strip"));
    RectTransform& badge = RectTransform::Of(*root.Find("Strip/Badge"));
    // The margins leave 1080 - 2 * 40 = 1000 of width. The top edge lies 20 below the screen's, at
    // 1900, and the bottom edge 200 lower at 1700.
    EXPECT_THAT(strip.ScreenRect(), IsRect(40, 1700, 1000, 200));
    // The scale doubles the size of 50, and the right edge meets the strip's at 1040.
    EXPECT_THAT(badge.ScreenRect(), IsRect(940, 1750, 100, 100));
    // Local units are unscaled and count from the badge's right edge, so 100 pixels to the left
    // are -50.
    EXPECT_EQ(badge.ScreenToLocal({940, 1800}), Vec2(-50, 0));

    badge.Object().SetLocalPosition(badge.Object().LocalPosition() + Vec3(-100, 0, 0));
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(-100, 0));

    // On this screen the canvas scales by one half: the margin of 40 becomes 20 pixels and the
    // height of 200 becomes 100. The move of -100 shifts the badge by 50. No frame is stepped, so
    // the rectangles must be up to date when read.
    Service<Device>().SetScreenSize({1600, 800});
    EXPECT_THAT(strip.ScreenRect(), IsRect(20, 690, 1560, 100));
    EXPECT_THAT(badge.ScreenRect(), IsRect(1480, 715, 50, 50));
}

TEST_F(CanvasTest, ARowClosesUpOverInactiveChildren)
{
    SceneObject& root = Create(R"(
components: {Canvas: {}, RowLayout: {spacing: 20, align: Bottom, padding: 10}}
children:
  A: {components: {RectTransform: {size: [100, 40]}}}
  B: {components: {RectTransform: {size: [200, 60]}}}
)");
    // The row is centred: 100 + 20 + 200 = 320 wide, it starts at 540 - 160 = 380, and B follows
    // at 500. Alone, B starts at 540 - 100 = 440, without the spacing.
    EXPECT_THAT(UiSystem::ScreenRectOf(*root.Find("B")), IsRect(500, 10, 200, 60));
    root.Find("A")->SetActive(false);
    EXPECT_THAT(UiSystem::ScreenRectOf(*root.Find("B")), IsRect(440, 10, 200, 60));
}

TEST_F(CanvasTest, AClickFindsTheTopmostTargetUnlessSomethingBlocksIt)
{
    SceneObject& root = CreateTargets();
    // Both targets cover this point, Back reaching to x = 640 and Front beginning at 590; the
    // later child wins. The picture above them takes no clicks away.
    Click({620, 960});
    Click({540, 960});
    EXPECT_THAT(Heard(), ElementsAre("Front down", "Front up", "Front click", "Back down", "Back up", "Back click"));
    Click({10, 10});
    EXPECT_FALSE(Service<UiSystem>().IsPointerOverUi());

    // The same blocker is placed once below the targets' canvas and once above it; only the upper
    // one can keep the click from Back.
    const std::string blocker = "components: {CanvasGroup: {}, Image: {blocksPointer: true}, Canvas: {sortOrder: ";
    Create(blocker + "-1}}");
    SceneObject& cover = Create(blocker + "1}}");
    Click({540, 960});
    EXPECT_THAT(Heard(), IsEmpty());

    // A fully transparent group no longer blocks, although its object stays active.
    CanvasGroup::Of(cover).SetAlpha(0);
    EXPECT_TRUE(Service<UiSystem>().CanBeClicked(*root.Find("Back")));

    CanvasGroup::Of(root).SetInteractable(false);
    Click({540, 960});
    EXPECT_THAT(Heard(), IsEmpty());
    // A group that is not interactable silences its targets, but the pointer still counts as over
    // the UI.
    EXPECT_TRUE(Service<UiSystem>().IsPointerOverUi());
}

// However a press ends, the target that got the down must get exactly one up, so that it isn't
// left looking pressed.
TEST_F(CanvasTest, APressThatGoesAstrayIsReleasedButNotClicked)
{
    SceneObject& root = CreateTargets();
    const Vec2 onBack(540, 960);
    // The first ending lifts the finger where Front covers Back: Back is released without a click,
    // and Front hears nothing. In the last one, switching the canvas off releases the target, so
    // the finger's own end must not release it again.
    const std::function<void()> endings[] = {
        [&] { Send(TouchEvent{7, ETouchPhase::Ended, {620, 960}}); },
        [&] { Send(TouchEvent{7, ETouchPhase::Cancelled, onBack}); },
        [&] { Send(FocusLostEvent{}); },
        [&] {
            root.SetActive(false);
            Send(TouchEvent{7, ETouchPhase::Ended, onBack});
            root.SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Send(TouchEvent{7, ETouchPhase::Began, onBack});
        end();
        EXPECT_THAT(Heard(), ElementsAre("Back down", "Back up"));
    }

    Send(MouseButtonEvent{onBack, true});
    Send(FocusLostEvent{});
    EXPECT_THAT(Heard(), ElementsAre("Back down", "Back up"));
}

TEST_F(CanvasTest, FingersAreToldApartByTheirIds)
{
    CreateTargets();
    Send(TouchEvent{5, ETouchPhase::Began, {10, 10}});
    Send(TouchEvent{0, ETouchPhase::Began, {540, 960}});
    // Back is already held by finger 0, so this second finger on it gets no down, and lifting it
    // neither releases nor clicks.
    Send(TouchEvent{1, ETouchPhase::Began, {540, 960}});
    EXPECT_FALSE(Service<UiSystem>().IsPointerOverUi(5));
    EXPECT_TRUE(Service<UiSystem>().IsPointerOverUi(0));

    Send(TouchEvent{1, ETouchPhase::Ended, {540, 960}});
    Send(TouchEvent{0, ETouchPhase::Ended, {540, 960}});
    EXPECT_THAT(Heard(), ElementsAre("Back down", "Back up", "Back click"));
}

TEST_F(CanvasTest, TextWrapsAtSpacesAndShrinksRatherThanCutAWord)
{
    Text& text = *Create("components: {RectTransform: {size: [300, 200]}, Text: {size: 60}}").GetComponent<Text>();
    text.SetText("Найди колесо");
    // Counts characters, not the 23 bytes of the UTF-8 text.
    EXPECT_EQ(text.CharacterCount(), 12u);
    ASSERT_EQ(text.Layout().Lines().size(), 2u);
    // The second line begins after five letters and the space, which belongs to neither line's
    // visible text.
    EXPECT_EQ(text.Layout().Lines()[1].begin, 6u);
    EXPECT_EQ(text.Layout().FontSize(), 60);

    text.SetText("Скорострельность");
    EXPECT_EQ(text.Layout().Lines().size(), 1u);
    // A single long word has no place to wrap, so the font shrinks until the word nearly fills the
    // width of 300.
    EXPECT_THAT(text.Layout().Extent().x, testing::AllOf(testing::Gt(280), testing::Le(300)));

    // The text ends in the first half of a two-byte letter, which must turn into the replacement
    // character. The 400 letters without a space are too much even for shrinking.
    text.SetText(std::string(400, 'W') + "\xD0");
    EXPECT_FALSE(text.Layout().Fits());
    EXPECT_EQ(text.Layout().Characters().back(), U'\uFFFD');
}

// A last word left alone pulls the one before it down, unless that would empty the line above,
// cross a line break or make the last line too wide.
TEST_F(CanvasTest, TheLastLineKeepsTwoWordsWhereTheWordBeforeCanGoDown)
{
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Accurate and quick to reload.", 800, {"Accurate and quick", "to reload."}},
        {"Worst. Alarm clock. Ever.", 560, {"Worst. Alarm", "clock. Ever."}},
        {"Шанс 10% увернуться от удара", 900, {"Шанс 10% увернуться", "от удара"}},
        // Nothing to bring down: a single word before, or a line break of the text's own.
        {"Найди колесо", 300, {"Найди", "колесо"}},
        {"Once per\ntrip!", 900, {"Once per", "trip!"}},
        // The two would not fit together.
        {"one two Скорострельность", 760, {"one two", "Скорострельность"}},
    };
    for (const Case& c : cases) {
        // The doubled braces are literal ones for fmt, leaving only the width to be filled in.
        const std::string yaml =
            fmt::format("components: {{RectTransform: {{size: [{}, 400]}}, Text: {{size: 60}}}}", c.width);
        Text& text = *Create(yaml).GetComponent<Text>();
        text.SetText(c.text);
        EXPECT_EQ(LinesOf(text.Layout()), c.lines) << c.text;
        // An unchanged size shows that the words were moved and not made to fit by shrinking.
        EXPECT_EQ(text.Layout().FontSize(), 60) << c.text;
    }
}

TEST_F(CanvasTest, AWorldCanvasIsPaintedOverItsObjectAndOnlyInView)
{
    Create("position: [0, 0, -10]\ncomponents: {Camera: {orthographicSize: 9.6}}");
    SceneObject& bar = Create(R"(
position: [1, 2, 0]
rotation: [0, 70, 0]
components: {Canvas: {space: World, worldScale: 0.01}, RectTransform: {size: [100, 20]}, Image: {}}
)");
    DrawList world, screen;
    Service<RenderScene>().Collect(world, screen);
    // One image gives four vertices, and the first and third are opposite corners.
    ASSERT_EQ(screen.Vertices().size(), 4u);
    const Vec2 corner = screen.Vertices()[0].position;
    // The camera shows 19.2 units over 1920 pixels, so 100 pixels to a unit: (1, 2) lies at (640,
    // 1160), and half the size is taken off for the corner. The turn by 70 degrees has no effect,
    // as the rectangle keeps its full width.
    EXPECT_THAT((Rect{corner, Vec2(screen.Vertices()[2].position) - corner}), IsRect(590, 1150, 100, 20));

    // The view is only 5.4 units wide to each side, so x = 50 is far outside it.
    bar.SetPosition({50, 0, 0});
    screen.Clear();
    Service<RenderScene>().Collect(world, screen);
    EXPECT_THAT(screen.Vertices(), IsEmpty());
}

TEST_F(CanvasTest, TheLatestWorldCanvasIsPaintedOnTopAndEveryScreenCanvasOverThemAll)
{
    Create("position: [0, 0, -10]\ncomponents: {Camera: {orthographicSize: 9.6}}");
    // Made before the world canvases, so its place on top can't come from its age.
    Create("components: {Canvas: {}, RectTransform: {size: 100}, Image: {color: FF0000}}");
    const auto inWorld = [&](std::string_view color) -> SceneObject& {
        return Create(fmt::format(
            "components: {{Canvas: {{space: World}}, RectTransform: {{size: 100}}, Image: {{color: {}}}}}", color));
    };
    SceneObject& older = inWorld("0000FF");
    inWorld("00FF00");
    const auto paintOrder = [] {
        DrawList world, screen;
        Service<RenderScene>().Collect(world, screen);
        std::vector<Color> colors;
        // Takes one vertex of each image's four, which lists the colours from the lowest to the
        // topmost.
        for (std::size_t i = 0; i < screen.Vertices().size(); i += 4)
            colors.push_back(screen.Vertices()[i].color);
        return colors;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    EXPECT_THAT(paintOrder(), ElementsAre(blue, green, red));

    // A pooled world text that comes back is the newest again.
    older.SetActive(false);
    older.SetActive(true);
    EXPECT_THAT(paintOrder(), ElementsAre(green, blue, red));
}

TEST_F(CanvasTest, AFieldTakesTypingOnlyWhileItHasTheFocus)
{
    SceneObject& root = Create("components: {Canvas: {}}");
    TextInput& field = Template<TextInput>::Load("Templates/Ui/Controls/TextInput").Instantiate(&root);
    Send(TextEvent{"no"});
    Click(CenterOf(field.Object()));
    Send(TextEvent{"1яж"});
    // Removes one whole letter, though that letter takes two bytes in UTF-8.
    Tap(EKey::Backspace);
    Click({10, 10});
    Send(TextEvent{"no"});
    EXPECT_EQ(field.Value(), "1я");
}

TEST_F(CanvasTest, ADropdownsListIsClippedAndDraggedWithoutChoosing)
{
    SceneObject& root = Create("components: {Canvas: {}}");
    // Loads the control's real template, so the test also depends on how that template is laid
    // out.
    Dropdown& dropdown = Template<Dropdown>::Load("Templates/Ui/Controls/Dropdown").Instantiate(&root);
    dropdown.SetOptions({"a", "b", "c", "d", "e", "f"});
    Click(CenterOf(dropdown.Object()));
    const std::vector<Button*> items = dropdown.Object().GetComponentsInChildren<Button>();
    // The last option lies outside the visible part of the list, so it can't be clicked until the
    // list is dragged.
    EXPECT_FALSE(Service<UiSystem>().CanBeClicked(items.back()->Object()));

    // Taken before the drag, because the items move along with the pointer.
    const Vec2 start = CenterOf(items[2]->Object());
    Send(MouseButtonEvent{start, true});
    Send(MouseMoveEvent{start + Vec2(0, 250)});
    Send(MouseButtonEvent{start + Vec2(0, 250), false});
    // The press began on an item, but a press that became a drag must not choose it.
    EXPECT_EQ(dropdown.SelectedText(), "a");

    // The centre is worked out anew, as the drag has brought the last item into view. Choosing it
    // also closes the list.
    Click(CenterOf(items.back()->Object()));
    EXPECT_EQ(dropdown.SelectedText(), "f");
    EXPECT_FALSE(items.back()->Object().IsActive());
}

}
