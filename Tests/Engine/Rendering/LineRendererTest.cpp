/*
 * Builds line renderers from YAML, collects the world draw list without drawing a picture, and
 * checks the vertices for position, texture coordinate and colour.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Rendering/RenderScene.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class LineRendererTest : public EngineTest {
protected:
    static std::vector<DrawVertex> Drawn()
    {
        DrawList world, screen;
        Service<RenderScene>().Collect(world, screen);
        return {world.Vertices().begin(), world.Vertices().end()};
    }
};

TEST_F(LineRendererTest, ALoopClosesWithoutASeam)
{
    Create(
        "components: {LineRenderer: {loop: true, width: 0.2, points: [[1, 0, 0], [0, 0, 1], [-1, 0, 0], [0, 0, -1]]}}");
    const std::vector<DrawVertex> vertices = Drawn();
    // Four points give two vertices each, and the first pair is repeated to close the loop. Outer
    // and inner vertices alternate, half the width of 0.2 to either side of radius 1.
    ASSERT_EQ(vertices.size(), 10u);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        EXPECT_NEAR(Length(vertices[i].position), i % 2 == 0 ? 1.1f : 0.9f, 0.001f) << i;
    EXPECT_EQ(vertices[0].position, vertices[8].position);
}

TEST_F(LineRendererTest, TilesByWorldLengthAndTakesATint)
{
    LineRenderer& line = *Create(R"(
scale: [1, 1, 6]
components: {LineRenderer: {points: [[0, 0, 0], [0, 0, 1]], tileLength: 2, endColor: FF0000}}
)")
                              .GetComponent<LineRenderer>();
    line.SetColor("_Tint", Colors::White.WithAlpha(0.5f));
    // The scale stretches the line to 6 units, which is 3 tiles of length 2.
    EXPECT_FLOAT_EQ(Drawn().back().uv.x, 3);
    // The tint multiplies the end colour, so red keeps its hue and takes the alpha of 0.5.
    EXPECT_EQ(Drawn().back().color, (Color{1, 0, 0, 0.5f}));
    EXPECT_THROW(line.SetColor("_Emission", Colors::White), std::invalid_argument);

    line.SetPoints({});
    EXPECT_TRUE(Drawn().empty());
}

}
}
