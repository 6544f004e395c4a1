/*
 * Renders small scenes offscreen, at low and at high quality, and compares single pixels, draw
 * calls and triangle counts with values worked out by hand. The fixture's constructor sets the
 * options and writes the lighting before the base class's SetUp, and the camera follows once
 * objects can be created. ColorAt draws a whole frame for the one pixel it returns, so statistics
 * read after it describe that frame. A Painter adds shapes of its own to the frames drawn while it
 * is registered.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Lighting.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/WireShapes.h"
#include "Tests/Engine/Rendering/SampleModel.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using testing::Not;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};
// Must match the background in the lighting asset below, as Green must match its ink, the colour
// of outlines.
constexpr Color Background = Blue;

MATCHER_P(Shows, expected, "")
{
    *result_listener << fmt::format("which is ({:.3f}, {:.3f}, {:.3f})", arg.r, arg.g, arg.b);
    // Measures the distance over the three channels together and ignores alpha. The limit of 0.03
    // is about 8 steps of 255.
    return Distance({arg.r, arg.g, arg.b}, {expected.r, expected.g, expected.b}) < 0.03f;
}

void AddRect(DrawList& list, const DrawStyle& style, Rect rect, Color color)
{
    // AddQuad takes the centre and half of each side, hence the division by two.
    list.AddQuad(style, {rect.Center(), 0}, Axis::Right * rect.size.x / 2.0f, Axis::Up * rect.size.y / 2.0f, color);
}

// Registers itself with the render scene, so it can be made only once the services exist. The
// function runs anew for each frame, so a test can change a variable it captured by reference
// between two pictures.
struct Painter final : IDrawable {
    explicit Painter(std::function<void(DrawContext&)> paint)
        : paint(std::move(paint))
    {
        Service<RenderScene>().drawables.Add(*this);
    }
    void Draw(DrawContext& context) override { paint(context); }

    std::function<void(DrawContext&)> paint;
};

struct Marker final : Component, IWireShapes {
    void DrawWireShapes(WireShapes& shapes) const override { shapes.Box({{}, Vec3(2)}, Red); }
};

/// Looks straight down on 20 x 20 units. White that faces up is lit to linear (0.1 + 0.4, 0.2, 0.3), of which the 0.4
/// comes from a sun 45 degrees up in the west.
class RendererTest : public EngineTest, public testing::WithParamInterface<EQuality> {
protected:
    RendererTest()
    {
        options.display = EDisplay::Offscreen;
        options.quality = GetParam();
        // With 20 units across the view, one unit is 10 pixels.
        options.screenSize = {200, 200};
        WriteAsset("Sample.glb", SampleModelFile());
        // The sun's 0.5657 falls on an upward face at 45 degrees, which leaves 0.5657 x 0.7071 =
        // 0.4. It is purely red, so a shadow changes the red channel and no other.
        WriteAsset("Configs/Lighting.yaml", R"({type: Lighting, sunElevation: 45, sunAzimuth: 270,
            sunLight: [0.5657, 0, 0], skyLight: [0.1, 0.2, 0.3], groundLight: 0, background: 0000FF, ink: 00FF00,
            blobShadow: 000000, contactShadow: [0, 0, 0, 0], silhouette: FFFFFF80})");
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        AddCamera();
    }

    void AddCamera()
    {
        // The far plane is where the game would put it: on the ground.
        Create("{position: [0, 9, 0], rotation: [90, 0, 0], components: {Camera: {orthographicSize: 10, farClipPlane: "
               "9}}}");
    }

    MeshRenderer& AddGem(Vec3 position, const std::string& fields = "")
    {
        SceneObject& gem =
            Create("components: {MeshRenderer: {model: Sample, nodes: [Gem], pivot: Gem, " + fields + "}}");
        gem.SetPosition(position);
        return *gem.GetComponent<MeshRenderer>();
    }

    /// Draws a frame.
    Color ColorAt(float x, float z)
    {
        // The camera looks straight down without perspective, so a point on the ground picks the
        // same pixel as anything above or below it.
        return runtime->Screenshot().PixelAt(Vec2i(Camera::Current()->WorldToScreenPoint({x, 0, z})));
    }

    // The linear light (0.5, 0.2, 0.3) in sRGB.
    static Color LitTop() { return {0.735f, 0.485f, 0.584f}; }
    static FrameStatistics Statistics() { return Service<Renderer>().Statistics(); }
};

INSTANTIATE_TEST_SUITE_P(Quality, RendererTest, testing::Values(EQuality::Low, EQuality::High),
    [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_P(RendererTest, LightsAndOutlinesAMeshAndAppliesItsProperties)
{
    // The centre lies 2 below the ground and so beyond the far plane, yet the gem and its outline
    // must not be cut off there.
    MeshRenderer& gem = AddGem({3, -2, 4}, "outline: 0.2");
    gem.Object().SetLocalScale(Vec3(4));
    EXPECT_THAT(ColorAt(3, 4), Shows(LitTop()));
    EXPECT_THAT(ColorAt(7.4f, 4), Shows(Green));
    EXPECT_THAT(ColorAt(3, -4), Shows(Background));
    EXPECT_GT(ColorAt(1, 4).r, ColorAt(5, 4).r + 0.2f) << "the side towards the sun is brighter";

    gem.SetColor("_Tint", Red);
    gem.SetColor("_Emission", {0, 0.25f, 0});
    // The red tint keeps only the red light, and the emission is added on top as the value given.
    EXPECT_THAT(ColorAt(3, 4), Shows(Color{LitTop().r, 0.25f, 0}));
    EXPECT_THROW(gem.SetFloat("_Tint", 1), std::invalid_argument);

    const auto coveredPixels = [&](float dither) {
        gem.SetFloat("_Dither", dither);
        const Texture picture = runtime->Screenshot();
        float count = 0;
        for (int i = 0; i < 200 * 200; ++i)
            count += 1 - picture.PixelAt({i % 200, i / 200}).b;
        return count;
    };
    // A dither of 0.75 drops three pixels in four, and 1 drops the whole mesh with its outline.
    EXPECT_NEAR(coveredPixels(0.75f) / coveredPixels(0), 0.25f, 0.03f);
    EXPECT_EQ(coveredPixels(1), 0);
}

TEST_P(RendererTest, AWhiteFlashBrightensAMeshButLeavesItsColoursApart)
{
    AddGem({0, 0, 0}, "emission: FFFFFF").Object().SetLocalScale({8, 1, 8});
    const Color flashed = ColorAt(0, 0);
    EXPECT_GT(flashed.g, LitTop().g + 0.1f);
    // Red leads green by 0.25 without the flash. Had the flash simply driven both channels to 1,
    // the lead would be gone.
    EXPECT_GT(flashed.r, flashed.g + 0.1f);
}

TEST_P(RendererTest, AMeshThatShowsThroughIsAFlatSilhouetteOnlyWhereSomethingElseCoversIt)
{
    const auto addGem = [&](Vec3 position, std::string_view emission, bool showsThrough) {
        // The black tint removes all lighting, so a gem shows exactly its emission.
        AddGem(position, fmt::format("tint: 000000, emission: {}, showsThrough: {}", emission, showsThrough));
    };
    addGem({-5, 0, 0}, "FF0000", true);
    addGem({0, 0, 0}, "FF0000", true);
    addGem({0, 2, 0}, "00FF00", true);
    // Two hidden gems lie one above the other. Blending half white twice would give 0.75 in red
    // and blue instead of 0.5.
    for (const float height : {0.0f, 2.0f})
        addGem({5, height, 0}, "FF0000", true);
    addGem({5, 4, 0}, "00FF00", false);

    EXPECT_THAT(ColorAt(-5, 0), Shows(Red)) << "in the open";
    EXPECT_THAT(ColorAt(0, 0), Shows(Green)) << "under another that shows through";
    EXPECT_THAT(ColorAt(5, 0), Shows(Color{0.5f, 1, 0.5f})) << "half white over the cover, once for both";
}

TEST_P(RendererTest, CastsAShadowOrABlob)
{
    AddGem({0, -0.01f, 0}, "castsShadow: false").Object().SetLocalScale({400, 0.01f, 400});
    // With the sun 45 degrees up in the west, a shadow lands as far to the east as its caster is
    // high: from x 0 to 5 here, and from -12 to -7 for the next gem, which is itself out of view.
    AddGem({0, 5, 0}, "blobRadius: 3");
    AddGem({-12, 5, 5});
    // What remains without the sun is a linear red of 0.1, or 0.349 in sRGB.
    const Color shade{0.349f, LitTop().g, LitTop().b};
    const bool isHigh = GetParam() == EQuality::High;

    EXPECT_THAT(ColorAt(-5, -5), Shows(LitTop()));
    EXPECT_THAT(ColorAt(5, 0), Shows(isHigh ? shade : LitTop()));
    EXPECT_THAT(ColorAt(-7, 5), Shows(isHigh ? shade : LitTop())) << "cast from outside the picture";
    // Just beside the gem but within the blob's radius of 3. Low quality draws the blob in place
    // of the cast shadow.
    EXPECT_THAT(ColorAt(1.3f, 0), Shows(isHigh ? LitTop() : Colors::Black));
}

TEST_P(RendererTest, PosesEachCopyInOneBatchAndSamplesNoneOutOfSight)
{
    // A deque leaves its elements where they are as it grows, so a source stays at the address its
    // pose was given.
    std::deque<ArmSource> sources;
    for (const Vec3& position : {Vec3(-5, 0, 0), Vec3(5, 0, 0), Vec3(60, 0, 0)}) {
        SceneObject& object = Create("components: {ModelPose: {model: Sample}, MeshRenderer: {castsShadow: false}}");
        object.SetPosition(position);
        sources.emplace_back(*object.GetComponent<ModelPose>());
    }
    // The arms go to opposite sides, so one pose used for both copies would leave some of the
    // points below uncovered.
    sources[0].arm.position = {-1, 0, 3};
    sources[1].arm.position = {-1, 0, -3};

    for (const Vec2& covered : {Vec2(-5, 3), Vec2(5, -3), Vec2(-7, 0), Vec2(3, 0)})
        EXPECT_THAT(ColorAt(covered.x, covered.y), Not(Shows(Background)));
    EXPECT_THAT(ColorAt(-5, 0), Shows(Background));
    // The two visible copies share one call although their poses differ. The third, at x 60, is
    // out of view and is not sampled.
    EXPECT_EQ(Statistics().drawCalls, 1);
    EXPECT_EQ(sources[2].sampleCount, 0);
}

TEST_P(RendererTest, SceneryMovesWithItsObjectAndIsCulled)
{
    const std::string yaml = "components: {Scenery: {model: Sample, groups: [{node: Gem}]}}";
    SceneObject& moved = Create(yaml);
    Create(yaml);
    moved.SetPosition({40, 0, 0});
    EXPECT_THAT(ColorAt(-2, 0), Not(Shows(Background)));
    // One gem has 8 triangles. The copy at x 40 is culled, and moving it back into view makes 16.
    EXPECT_EQ(Statistics().triangles, 8);

    moved.SetPosition({7, 0, 5});
    EXPECT_THAT(ColorAt(5, 5), Not(Shows(Background)));
    EXPECT_EQ(Statistics().triangles, 16);
}

TEST_P(RendererTest, OnlyLowQualityDropsOutlinesAndOnlyFromACrowd)
{
    AddGem({5, 0, 0}, "outline: 0.5");
    SceneObject& crowd = Create("{position: [-5, 0, 0]}");
    WriteAsset("Member.yaml", "components: {MeshRenderer: {model: Sample, nodes: [Skin], outline: 0.5}}");
    // All members stand on the same spot, so one point beside them tells whether the crowd has
    // outlines.
    for (int i = 0; i < 7000; ++i)
        Template<>::Load("Member").Instantiate(&crowd);
    EXPECT_THAT(ColorAt(6.2f, 0), Shows(Green));
    // The single gem keeps its outline in the same frame, so the crowd alone loses it.
    EXPECT_THAT(ColorAt(-3.8f, 0), Shows(GetParam() == EQuality::Low ? Background : Green));

    // Ten members are left, and their outlines must return at low quality too.
    for (std::size_t i = 10; i < crowd.Children().size(); ++i)
        crowd.Children()[i]->SetActive(false);
    EXPECT_THAT(ColorAt(-3.8f, 0), Shows(Green));
}

TEST_P(RendererTest, WorldTrianglesMeetMeshesByTheirDepthMode)
{
    // The ground's top is at y 0.06, slightly above the quad that is drawn at y 0.
    AddGem({0, 0.05f, 0}, "castsShadow: false").Object().SetLocalScale({400, 0.01f, 400});
    AddGem({0, 1, 0}, "castsShadow: false, tint: 000000, emission: 00FF00");
    EDepth depth{};
    const Painter painter([&](DrawContext& context) {
        context.world.AddQuad({.depth = depth}, {}, Axis::Right * 5.0f, Axis::Forward * 5.0f, Red);
    });
    // The quad lies under both meshes. Tested hides it from both, a decal shows on the ground
    // close above it but not on the gem, and OnTop covers both.
    const std::tuple<EDepth, Color, Color> cases[] = {
        {EDepth::Tested, Green, LitTop()}, {EDepth::Decal, Green, Red}, {EDepth::OnTop, Red, Red}};
    for (const auto& [mode, onGem, onGround] : cases) {
        depth = mode;
        EXPECT_THAT(ColorAt(0, 0), Shows(onGem)) << NameOf(mode);
        EXPECT_THAT(ColorAt(-3, 0), Shows(onGround)) << NameOf(mode);
    }
}

TEST_P(RendererTest, ScreenShapesKeepTheirOrderWhileSharingDrawCalls)
{
    const auto twoRows = [](std::array<std::uint8_t, 8> bottomThenTop) {
        Texture image({1, 2}, Texture::EFormat::Rgba);
        std::ranges::copy(bottomThenTop, image.EditPixels().begin());
        return image;
    };
    const Sprite flag(twoRows({255, 0, 0, 255, 0, 255, 0, 255})), veil(twoRows({0, 0, 0, 128, 0, 0, 0, 128}));
    const Painter painter([&](DrawContext& context) {
        DrawList& screen = context.screen;
        // Added first but on layer 1, so it covers the flag, and the clip limits it to x from 150
        // and y below 50.
        AddRect(screen, {.layer = 1, .clip = Rect{{150, 0}, {50, 50}}}, {{100, 0}, {100, 200}}, Colors::Black);
        AddRect(screen, {.sprite = &flag}, {{0, 0}, {200, 100}}, Colors::White);
        AddRect(screen, {}, {{20, 0}, {40, 20}}, Colors::White);
        AddRect(screen, {.sprite = &veil}, {{40, 0}, {20, 20}}, Colors::White);
        AddRect(screen, {.blend = EBlend::Additive}, {{0, 150}, {20, 20}}, Red.WithAlpha(0.5f));
        AddRect(screen, {.sprite = &flag}, {{50, 150}, {20, 20}}, Colors::White);
    });

    // The picture has twice the screen's size, so the points below are doubled when they are read.
    const Texture picture = Service<Renderer>().Capture({400, 400});
    const std::pair<Vec2i, Color> expected[] = {{{10, 10}, Red}, {{10, 90}, Green}, {{30, 10}, Colors::White},
        {{50, 10}, {0.5f, 0.5f, 0.5f}}, {{10, 160}, {0.5f, 0, 1}}, {{140, 10}, Red}, {{160, 10}, Colors::Black}};
    for (const auto& [point, color] : expected)
        EXPECT_THAT(picture.PixelAt(point * 2), Shows(color)) << point.x << ", " << point.y;
    // Six shapes take four calls: neighbours in drawing order are joined where their styles allow
    // it.
    EXPECT_EQ(Statistics().drawCalls, 4);
}

TEST_P(RendererTest, APictureOfItsOwnTextureShrinksToTheMeanOfItsTexels)
{
    // Too large to share a page. Its levels grow odd (275, then 137) once the stripes have blended.
    Texture image({1100, 1100}, Texture::EFormat::Rgba);
    const std::span<std::uint8_t> pixels = image.EditPixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The width is even, so the colours line up as vertical stripes one texel wide.
        const bool isRed = i / 4 % 2 == 0;
        pixels[i] = isRed ? 255 : 0;
        pixels[i + 1] = isRed ? 0 : 255;
        pixels[i + 3] = 255;
    }
    const Sprite stripes(std::move(image));
    bool repeat = false;
    const Painter painter([&](DrawContext& context) {
        AddRect(context.screen, {.sprite = &stripes, .repeat = repeat}, {{0, 0}, {4, 4}}, Colors::White);
    });
    for (const bool tiled : {false, true}) {
        repeat = tiled;
        // One pixel covers 275 x 275 texels. The mean is that of the stored values; averaging in
        // linear light would show about 0.735.
        EXPECT_THAT(runtime->Screenshot().PixelAt({2, 2}), Shows(Color{0.5f, 0.5f, 0})) << "repeated " << tiled;
    }
}

TEST_P(RendererTest, ADistanceFieldIsCutAtItsEdgeAndIsUploadedAgainWhenItChanges)
{
    Texture field({3, 1}, Texture::EFormat::Grey);
    const Painter painter([&](DrawContext& context) {
        AddRect(context.screen, {.distanceField = &field, .edge = 0.25f}, {{0, 0}, {200, 200}}, Red);
    });
    // This frame also uploads the field while it is still empty. Without it, the edit below would
    // not prove a second upload.
    EXPECT_THAT(ColorAt(8, 0), Shows(Background));

    std::ranges::copy(std::array{0, 96, 255}, field.EditPixels().begin());
    // The middle texel is 96 / 255 = 0.38, above the edge of 0.25. The left one is 0 and stays
    // outside.
    EXPECT_THAT(ColorAt(0, 0), Shows(Red));
    EXPECT_THAT(ColorAt(-8, 0), Shows(Background));
}

TEST_P(RendererTest, WireShapesNeedTheEditorFlag)
{
    for (const bool editor : {false, true}) {
        options.editor = editor;
        // The flag takes effect with a new launch, and the camera has to be added again
        // afterwards.
        Relaunch();
        AddCamera();
        Create("{}").AddComponent<Marker>();
        runtime->Draw();
        EXPECT_EQ(Statistics().triangles > 0, editor);
    }
}

TEST(RendererQuality, IsLowForSoftwareRasterisers)
{
    EXPECT_EQ(Renderer::QualityFor("llvmpipe (LLVM 15.0.6, 256 bits)"), EQuality::Low);
    EXPECT_EQ(Renderer::QualityFor("Software Rasterizer"), EQuality::Low);
    // LLVM in the name is not enough to count as a software rasteriser.
    EXPECT_EQ(Renderer::QualityFor("Mobile GPU 640 (LLVM 15)"), EQuality::High);
}

}
}
