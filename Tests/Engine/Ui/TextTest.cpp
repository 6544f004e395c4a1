/*
 * Renders the number 447 offscreen at low and high quality and judges text drawing from screenshot
 * pixels. The fixture builds one canvas holding a ground image and the number; each test then
 * changes the number's colour, opacity or characters, takes more screenshots and compares them
 * pixel by pixel with ones taken in another state. Pixel (0, 0) stands for the bare ground, so the
 * number must never reach that corner.
 */
#include "Engine/Ui/Text.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

// Takes the largest of the three channel differences, so one wrong channel is not averaged away.
// Alpha is ignored.
float Difference(Color a, Color b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool IsWhite(Color color)
{
    // The tolerance is narrow on purpose: a grey of 0.97 already fails, so a pixel that mixes
    // letter and outline does not count as letter.
    return Difference(color, Colors::White) < 0.02f;
}

/// A white number with the dark outline and drop shadow of a damage number, large, over grass.
class TextTest : public EngineTest, public testing::WithParamInterface<EQuality> {
protected:
    TextTest()
    {
        // gtest constructs the fixture before it calls SetUp, so these options are in place when
        // the base SetUp runs.
        options.display = EDisplay::Offscreen;
        options.quality = GetParam();
        options.screenSize = {540, 960};
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        SceneObject& canvas = Create(R"(
components: {Canvas: {}}
children:
  Ground: {components: {Image: {color: 3B7050}}}
  Number:
    components:
      CanvasGroup: {}
      RectTransform: {size: [600, 300]}
      Text: {text: "447", size: 240, wrap: false, outline: 0.16, shadow: 0.1}
)");
        group = canvas.Find("Number")->GetComponent<CanvasGroup>();
        number = canvas.Find("Number")->GetComponent<Text>();
        Step();
    }

    /// Calls `check` with each pixel's place and its colour in each picture.
    template <class Check>
    static void ForEachPixel(std::initializer_list<const Texture*> pictures, Check check)
    {
        // The first picture's size bounds the walk, so the list must not be empty and the other
        // pictures must be at least as large.
        const Vec2i size = (*pictures.begin())->Size();
        // One buffer serves every pixel. A check that wants to keep a colour has to copy it.
        std::vector<Color> colors(pictures.size());
        for (Vec2i at{0, 0}; at.y < size.y; ++at.y) {
            for (at.x = 0; at.x < size.x; ++at.x) {
                std::ranges::transform(
                    pictures, colors.begin(), [&](const Texture* picture) { return picture->PixelAt(at); });
                check(at, colors);
            }
        }
    }

    CanvasGroup* group = nullptr;
    Text* number = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Quality, TextTest, testing::Values(EQuality::Low, EQuality::High),
    [](const auto& info) { return std::string(NameOf(info.param)); });

}

TEST_P(TextTest, FadesAsTheSameTextAtFullOpacityBlendedOnceOverWhatIsBehind)
{
    // This is the reference for all cases below, so it has to be taken before any colour or group
    // alpha changes.
    const Texture opaque = runtime->Screenshot();
    EXPECT_EQ(Service<Renderer>().Statistics().drawCalls, 2) << "the ground, and the number in one";
    const Color ground = opaque.PixelAt({0, 0});

    // The cases fade by text colour alone, by group alone, and by both, where 0.8 * 0.6 gives an
    // alpha of 0.48.
    const struct {
        float colorAlpha, groupAlpha;
    } cases[] = {{0.5f, 1}, {1, 0.25f}, {0.8f, 0.6f}};
    for (const auto& [colorAlpha, groupAlpha] : cases) {
        const float alpha = colorAlpha * groupAlpha;
        number->SetColor(Colors::White.WithAlpha(colorAlpha));
        group->SetAlpha(groupAlpha);
        const Texture faded = runtime->Screenshot();

        int letterPixels = 0;
        float worst = 0;
        Vec2i worstAt;
        Color worstColor, worstExpected;
        ForEachPixel({&opaque, &faded}, [&](Vec2i at, const std::vector<Color>& colors) {
            letterPixels += IsWhite(colors[0]);
            // Blending the finished opaque pixel once is the whole rule. At alpha 0.25 a white
            // pixel over a ground channel of 0.23 becomes 0.23 + 0.25 * 0.77, about 0.42; if
            // letter and outline were faded separately, the outline would show through and darken
            // it.
            const Color expected = Lerp(ground, colors[0], alpha);
            if (const float difference = Difference(colors[1], expected); difference > worst)
                std::tie(worst, worstAt, worstColor, worstExpected) = std::tuple(difference, at, colors[1], expected);
        });
        // Without this, two pictures with no number in them would match perfectly and pass.
        EXPECT_GT(letterPixels, 2000);
        EXPECT_LT(worst, 0.015f) << fmt::format("at alpha {}, ({}, {}) shows ({:.3f}, {:.3f}, {:.3f}) for ({:.3f}, "
                                                "{:.3f}, {:.3f}), where it is ({:.3f}, {:.3f}, {:.3f}) at full opacity",
            alpha, worstAt.x, worstAt.y, worstColor.r, worstColor.g, worstColor.b, worstExpected.r, worstExpected.g,
            worstExpected.b, opaque.PixelAt(worstAt).r, opaque.PixelAt(worstAt).g, opaque.PixelAt(worstAt).b);
    }
}

TEST_P(TextTest, EachLetterLiesOverTheOutlinesAndShadowsOfItsNeighbours)
{
    const std::string digits = "447";
    std::vector<Texture> alone;
    for (std::size_t shown = 0; shown < digits.size(); ++shown) {
        // Each pass counts on SetText to undo the character colours of the pass before; otherwise
        // the digit now shown would still be hidden.
        number->SetText(digits);
        for (std::size_t hidden = 0; hidden < digits.size(); ++hidden) {
            if (hidden != shown)
                number->SetCharacterColor(hidden, Colors::White.WithAlpha(0));
        }
        alone.push_back(runtime->Screenshot());
    }
    number->SetText(digits);
    const Texture all = runtime->Screenshot();
    const Color ground = all.PixelAt({0, 0});

    // Where one glyph's letter meets another's outline or shadow.
    int onTop = 0, covered = 0;
    ForEachPixel({&alone[0], &alone[1], &alone[2], &all}, [&](Vec2i, const std::vector<Color>& colors) {
        for (std::size_t letter = 0; letter < digits.size(); ++letter) {
            for (std::size_t other = 0; other < digits.size(); ++other) {
                // The pixel is letter in one digit's picture, and neither letter nor ground in
                // another's, which leaves outline or shadow. A digit paired with itself can't
                // pass, as it would have to be white and not white.
                if (IsWhite(colors[letter]) && !IsWhite(colors[other]) && Difference(colors[other], ground) > 0.1f)
                    ++(IsWhite(colors.back()) ? onTop : covered);
            }
        }
    });
    // Proves that the digits overlap at all, so that zero covered pixels means something.
    EXPECT_GT(onTop, 100);
    EXPECT_EQ(covered, 0);
}

}
