/*
 * Builds a walkable square with walls on it and checks paths, nearest points and blocked rays. The
 * mesh takes obstacles from the Bounds layer only, and the tests query it right after adding,
 * moving or removing a wall, with no step in between, so it has to notice changes by itself.
 * Expected positions leave some tolerance because the mesh keeps a distance from walls.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Math/Random.h"
#include "Tests/Support/PhysicsTest.h"

namespace Tests {
namespace {

class NavigationTest : public PhysicsTest {
protected:
    static Navigation& Mesh() { return Service<Navigation>(); }

    // The square reaches from -30 to 30 on x and z.
    SceneObject& Surface()
    {
        return Create("components: {NavigationSurface: {bounds: {center: 0, extents: [30, 0, 30]}, "
                      "obstacles: [Bounds]}}");
    }

    // The result stays in the path field for closer checks and is overwritten by the next call.
    EPathStatus Find(Vec3 from, Vec3 to)
    {
        Mesh().FindPath(from, to, path);
        return path.status;
    }

    NavigationPath path;
};

TEST_F(NavigationTest, PathsAmongScatteredObstaclesArriveAndKeepClear)
{
    Surface();
    RandomGenerator random(5);
    // A grid of 49 walls at random angles. A shift is at most 1, so centres stay at least 6 apart,
    // and walls of length 4 leave gaps of nearly 2 units: there is a way between all of them.
    for (float x = -24; x <= 24; x += 8) {
        for (float z = -24; z <= 24; z += 8) {
            const Vec2 shift = random.InsideUnitCircle();
            Wall(Vec2(x, z) + shift, {4, 0.3f}, random.Range(0, 180));
        }
    }
    for (int i = 0; i < 300; ++i) {
        const Vec3 from = Flatten(random.OnUnitSphere()) * 29.0f;
        const Vec3 to = Flatten(random.OnUnitSphere()) * 29.0f;
        ASSERT_EQ(Find(from, to), EPathStatus::Complete);
        // A random target can fall inside a wall or too close to it, so the path may end a little
        // beside it.
        ASSERT_LT(Distance(path.corners.back(), to), 1);
        float length = 0;
        for (std::size_t c = 1; c < path.corners.size(); ++c) {
            const Vec3 leg = path.corners[c] - path.corners[c - 1];
            length += Length(leg);
            // A thin sphere at a height of 1 is swept along every leg, so a path that cuts through
            // a wall is caught.
            ASSERT_FALSE(
                Physics().SphereCast(path.corners[c - 1] + Axis::Up, 0.1f, leg, Length(leg), LayerMask::All()));
        }
        // The factor allows for detours on long paths, the constant for walking round a wall
        // between two close points.
        ASSERT_LT(length, Distance(from, to) * 1.25f + 5);
    }
}

TEST_F(NavigationTest, TheMeshFollowsAGateThatGoesComesAndMoves)
{
    Surface();
    // The walls cover x from -32 to -2 and from 2 to 32, past both edges of the surface, so the
    // gate from -2 to 2 is the only way through.
    Wall({-17, 0}, {30, 1});
    Wall({17, 0}, {30, 1});
    SceneObject& gate = Wall({0, 0}, {4, 1});
    const Vec3 from{10, 0, -10};
    const Vec3 to{10, 0, 10};

    ASSERT_EQ(Find(from, to), EPathStatus::Partial);
    // A partial path still leads to the reachable point closest to the target, here right in front
    // of the wall.
    EXPECT_LT(Distance(path.corners.back(), {10, 0, -1}), 0.5f);
    gate.SetActive(false);
    EXPECT_EQ(Find(from, to), EPathStatus::Complete);
    EXPECT_LE(path.corners.size(), 4u);
    gate.SetActive(true);
    EXPECT_EQ(Find(from, to), EPathStatus::Partial);
    gate.SetPosition({0, -1.5f, 0});
    EXPECT_EQ(Find(from, to), EPathStatus::Complete) << "sunk into the ground";
}

TEST_F(NavigationTest, NearestPointHasNoLimitAndStaysOnItsSideOfAWall)
{
    EXPECT_FALSE(Mesh().NearestPoint({}));
    SceneObject& surface = Surface();
    Wall({-15, 0}, {10, 20});
    // A slot too narrow for the mesh, with open ground just behind its thin side.
    Wall({-9, 0}, {0.2f, 8});

    EXPECT_LT(Distance(*Mesh().NearestPoint({3, 7, 4}), {3, 0, 4}), 0.001f);
    EXPECT_LT(Distance(*Mesh().NearestPoint({5000, 0, 4}), {30, 0, 4}), 0.3f);
    // The wall covers x from -20 to -10. The point is 4 from its left face and 6 from its right,
    // so the answer lies just off the left one.
    EXPECT_LT(Distance(*Mesh().NearestPoint({-16, 0, 0}), {-20.5f, 0, 0}), 0.3f);
    // The point is in the slot between x = -10 and -9.1. The ground behind the thin wall is
    // closer, but the answer must go round the end of that wall, which is at z = 4.
    EXPECT_GT(Mesh().NearestPoint({-9.55f, 0, 1})->z, 4);

    Wall({0, 0}, {70, 70});
    EXPECT_FALSE(Mesh().NearestPoint({}));
    surface.Destroy();
    EXPECT_EQ(Find({}, {1, 0, 1}), EPathStatus::Invalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavigationTest, WallsBlockARayButStandingAgainstOneDoesNot)
{
    Surface();
    const SceneObject& wall = Wall({0, 0}, {20, 1}, 25);
    // Half of the wall's thickness plus the distance at which a hugger stands from its face.
    const float hugging = -0.5f - 0.3f;
    struct Case {
        const char* name;
        Vec2 from, to; ///< In the wall's axes.
        bool blocked;
    };
    const Case cases[] = {
        {"open ground", {-9, -9}, {9, -4}, false},
        {"through", {0, -5}, {0, 5}, true},
        {"to a hugger", {0, -5}, {0, hugging}, false},
        {"from a hugger", {0, hugging}, {3, -5}, false},
        {"along the wall", {-8, hugging}, {8, hugging}, false},
        {"to a hugger behind", {0, 5}, {0, hugging}, true},
        {"huggers on both sides", {0, -hugging}, {0, hugging}, true},
        {"into the wall", {0, -5}, {0, 0}, true},
        {"off the surface", {0, -5}, {0, -50}, true},
    };
    for (const Case& c : cases) {
        // The wall is turned by 25 degrees, so the cases are written in its axes and converted
        // here.
        const Vec3 from = wall.TransformPoint({c.from.x, 0, c.from.y});
        const Vec3 to = wall.TransformPoint({c.to.x, 0, c.to.y});
        EXPECT_EQ(Mesh().IsBlocked(from, to), c.blocked) << c.name;
    }
}

}
}
