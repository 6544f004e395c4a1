/*
 * Checks particle systems by counting particles and by collecting the shapes the renderer would
 * draw. Make builds a system with one emitter from two pieces of YAML, and Drawn returns the
 * centre of every world shape, which needs the camera that SetUp creates. Some tests let frames
 * run the system, others step it by hand with Simulate, and the two do not mix: once stepped by
 * hand, a system no longer moves with the frames.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/RenderScene.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Create("{position: [0, 0, -10], components: {Camera: {orthographicSize: 50}}}");
    }

    ParticleSystem& Make(const std::string& system, const std::string& emitter, SceneObject* parent = nullptr)
    {
        // Doubled braces are literal ones for fmt. Both arguments are pasted in as YAML, so they
        // must be valid entries of a flow mapping.
        const std::string yaml =
            fmt::format("components: {{ParticleSystem: {{{}, emitters: {{a: {{sprite: Icons/Effects/Disc, {}}}}}}}}}",
                system, emitter);
        return *Create(yaml, parent).GetComponent<ParticleSystem>();
    }

    /// The middle of each shape that would be drawn, as the camera sees it.
    static std::vector<Vec2> Drawn()
    {
        DrawList world, screen;
        Service<RenderScene>().Collect(world, screen);
        std::vector<Vec2> centers;
        for (const DrawList::Shape& shape : world.Shapes()) {
            Vec2& center = centers.emplace_back();
            // Adding each vertex's share of the total gives the mean directly. The span picks this
            // shape's vertices out of the common list.
            for (const DrawVertex& vertex : world.Vertices().subspan(shape.firstVertex, shape.vertexCount))
                center += Vec2(vertex.position) / static_cast<float>(shape.vertexCount);
        }
        return centers;
    }
};

TEST_F(ParticleSystemTest, BirthsDoNotDependOnTheDelta)
{
    // Each run lasts 2.201 s and covers 4.2 units, with the first birth at the start. A rate of
    // 7.5 for 1 s gives 7 + 1 = 8, a rate of 8 gives 17 + 1 = 18, a burst of 2 at 0, 1 and 2 s
    // gives 6, and 2 per unit gives 8 + 1 = 9.
    const std::tuple<std::string, std::string, std::size_t> cases[] = {
        {"duration: 1", "count: 3, delay: 0.5", 3},
        {"duration: 1", "rate: 7.5", 8},
        {"loop: true", "rate: 8", 18},
        {"loop: true, duration: 1", "count: 2", 6},
        {"loop: true", "perDistance: 2", 9},
    };
    for (const auto& [system, emitter, expected] : cases) {
        for (const int steps : {7, 200}) {
            // A lifetime of 9 outlasts the run, so the particles alive are all those ever born.
            ParticleSystem& particles = Make(system, "lifetime: 9, " + emitter);
            // A tiny first step while the object is still at its starting place, before the
            // movement begins.
            particles.Simulate(0.001f);
            for (int i = 1; i <= steps; ++i) {
                particles.Object().SetPosition(
                    Axis::Right * (4.2f * static_cast<float>(i) / static_cast<float>(steps)));
                particles.Simulate(2.2f / static_cast<float>(steps));
            }
            EXPECT_EQ(particles.ParticleCount(), expected) << emitter << " in " << steps << " steps";
        }
    }
}

TEST_F(ParticleSystemTest, PlaysWithItsChildrenUntilTheLastParticleHasGone)
{
    ParticleSystem& parent = Make("playOnEnable: false", "count: 1, lifetime: 0.2");
    // The parent's particle is gone at 0.2 s, while the child's live from 0.3 to 0.8. At 0.6 the
    // parent therefore plays only because of its child, and at 0.9 both are done.
    const ParticleSystem& child = Make("playOnEnable: false", "count: 2, delay: 0.3, lifetime: 0.5", &parent.Object());
    Step();
    EXPECT_FALSE(parent.IsPlaying());

    parent.Play();
    StepFor(0.6f);
    EXPECT_EQ(child.ParticleCount(), 2u);
    EXPECT_TRUE(parent.IsPlaying());
    StepFor(0.3f);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveAndDeactivatingDoesNot)
{
    ParticleSystem& particles = Make("loop: true", "rate: 10, lifetime: 1");
    // Births at 0, 0.1, 0.2, 0.3 and 0.4 s make five. After another 0.3 s the oldest is 0.75 s
    // old, still within its lifetime of 1.
    StepFor(0.45f);
    particles.Stop();
    StepFor(0.3f);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(particles.ParticleCount(), 5u);

    particles.Object().SetActive(false);
    particles.Play();
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticleSystemTest, OnceSteppedByHandItStandsStillBetweenSteps)
{
    ParticleSystem& particles = Make("playOnEnable: false", "lifetime: 2, direction: [1, 0, 0], speed: 3, gravity: 4");
    particles.Emit({1, 10, 0});
    // After one second x = 1 + 3 = 4 and y = 10 - 4 / 2 = 8.
    particles.Simulate(1);
    // Longer than the lifetime of 2, so the particle would be gone if frames still moved it.
    StepFor(3);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_LT(Distance(Vec3(Drawn()[0], 0), {4, 8, 0}), 0.001f);
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirObject)
{
    for (const bool local : {false, true}) {
        ParticleSystem& particles = Make("loop: false", fmt::format("count: 1, local: {}", local));
        Step();
        // Moved after the birth: a local particle goes along to 5, the other stays at 0.
        particles.Object().SetPosition({5, 0, 0});
        ASSERT_EQ(Drawn().size(), 1u);
        EXPECT_NEAR(Drawn()[0].x, local ? 5 : 0, 0.001f);
        // Removed so that the next round draws only its own particle.
        particles.Object().Destroy();
    }
}

TEST_F(ParticleSystemTest, ATrailCoversTheLastStretchAndGoesWhenItsObjectStands)
{
    SceneObject& bullet = Create("components: {TrailRenderer: {time: 0.25}}");
    // One unit every 0.1 s, so the trail's 0.25 s cover the last 2.5 units, from 7.5 to 10. The
    // oldest end comes first in the vertices.
    for (int frame = 1; frame <= 10; ++frame) {
        bullet.SetPosition(Axis::Right * static_cast<float>(frame));
        Step(1, 0.1f);
    }
    DrawList world, screen;
    Service<RenderScene>().Collect(world, screen);
    ASSERT_FALSE(world.Vertices().empty());
    EXPECT_NEAR(world.Vertices().front().position.x, 7.5f, 0.01f);
    EXPECT_NEAR(world.Vertices().back().position.x, 10, 0.01f);

    StepFor(0.3f);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticleSystemTest, EveryShippedEffectShowsSomethingAndLeavesGameplayChanceAlone)
{
    // A copy of the shared generator. If effects drew from the shared one, the two would give
    // different values at the end.
    RandomGenerator untouched = Random();
    int effects = 0;
    for (const std::string& name : Service<AssetLibrary>().List(".yaml")) {
        if (!name.starts_with("Templates/Effects/"))
            continue;
        // Templates that add game components to an effect need the game's services.
        const DataNode* components = Service<AssetLibrary>().LoadData(name).Find("components");
        if (!components || components->Entries().size() != 1 || !components->Find("ParticleSystem"))
            continue;
        ParticleSystem& particles = Template<ParticleSystem>::Load(name).Instantiate();
        particles.Play();
        particles.Emit({});
        Step(2);
        EXPECT_FALSE(Drawn().empty()) << name;
        // Left alive, it could make the check pass for the next effect.
        particles.Object().Destroy();
        ++effects;
    }
    // Fails if the filters above skip everything, when the loop would have checked nothing.
    EXPECT_GT(effects, 0);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

}
}
