/*
 * Checks the physics world in two parts. The query tests cast rays and spheres and look for
 * overlaps, and expect every change to the scene to count at once, without a step. The body tests
 * drive units by setting their velocity before each step and check that they stop at walls, push
 * one another by mass and end in the same place on every run. Many of them use very long steps on
 * purpose, since a body may cross far more than a wall's thickness in one.
 */
#include "Engine/Math/Random.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Tests/Support/PhysicsTest.h"

namespace Tests {
namespace {

using PhysicsQueryTest = PhysicsTest;

TEST_F(PhysicsQueryTest, CastsFindTheFirstColliderAheadThatTheyDoNotStartIn)
{
    Wall({0, 10}, {20, 1});
    Wall({20, 0}, {2, 2}, 45);
    const SceneObject& unit = Unit({0, 0, 5}).Object();
    Create("{layer: Money, position: [0, 1, 2], components: {SphereCollider: {radius: 0.5, trigger: true}}}");
    const LayerMask all = LayerMask::All();
    const LayerMask walls = LayerMask::Of({"Bounds"});
    using enum ETriggerMode;

    struct Case {
        const char* name;
        std::optional<CastHit> hit;
        float distance; ///< 0 for a miss.
    };
    const Vec3 eye = Axis::Up;
    // The wall's near face is at z = 9.5, the unit's at 4.6 and the trigger's at 1.5. Distances
    // are in world units even for the direction of length 7, and a zero direction hits nothing. A
    // ray from inside the unit skips it and travels 9.5 - 5 = 4.5 to the wall.
    const Case cases[] = {
        {"trigger", Physics().Raycast(eye, {0, 0, 7}, Infinity, all), 1.5f},
        {"trigger ignored", Physics().Raycast(eye, Axis::Forward, 20, all, Ignore), 4.6f},
        {"mask", Physics().Raycast(eye, Axis::Forward, 20, walls), 9.5f},
        {"too short", Physics().Raycast(eye, Axis::Forward, 9.4f, walls), 0},
        {"no direction", Physics().Raycast(eye, {}, 20, all), 0},
        {"from inside", Physics().Raycast({0, 1, 5}, Axis::Forward, 20, all), 4.5f},
        {"turned box", Physics().Raycast(eye, Axis::Right, 30, walls), 20 - std::sqrt(2.0f)},
        {"sphere", Physics().SphereCast({0.6f, 1, 0}, 0.6f, Axis::Forward, 20, all, Ignore), 4.2f},
        {"sphere ignoring", Physics().SphereCast(eye, 0.5f, Axis::Forward, 20, all, Ignore, &unit), 9},
        {"sphere past an edge", Physics().SphereCast({10.4f, 3.4f, 0}, 0.5f, Axis::Forward, 20, walls), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.hit ? c.hit->distance : 0, c.distance, 0.001f) << c.name;
}

TEST_F(PhysicsQueryTest, OverlapKeepsTheNearestThatFit)
{
    std::vector<Collider*> row;
    // Units are created from the far end and inserted at the front, so row[i] stands at x = i
    // while the order of creation is the reverse. The right answer cannot come from creation order
    // by luck.
    for (int i = 0; i < 40; ++i)
        row.insert(row.begin(), Unit({39.0f - i, 0, 0}).GetComponent<Collider>());

    std::array<Collider*, 3> found{};
    // The sphere reaches many more units than the array can hold; the three nearest must be kept,
    // in order.
    ASSERT_EQ(Physics().OverlapSphere({-1, 1, 0}, 30, LayerMask::All(), found), 3u);
    EXPECT_THAT(found, testing::ElementsAre(row[0], row[1], row[2]));
    // The sphere reaches x = 0.7. The unit at 1 starts at 0.6 and is just touched, the one at 2 is
    // not.
    EXPECT_EQ(Physics().OverlapSphere({-1, 1, 0}, 1.7f, LayerMask::All(), found), 2u);
}

TEST_F(PhysicsQueryTest, QueriesSeeEveryChangeWithoutAStep)
{
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& unit = Unit({}).Object();
    unit.SetParent(&parent);
    const auto reaches = [](float x) { return Physics().CheckSphere({x, 1, 0}, 0.01f, LayerMask::All()); };

    // Each round also checks that the place 5 units back has been left empty.
    for (const float x : {5.0f, 10.0f}) {
        parent.SetPosition({x, 0, 0});
        EXPECT_TRUE(reaches(x) && !reaches(x - 5));
    }
    // Doubling the scale on x and z widens the radius from 0.4 to 0.8, so the unit ends at 10.8.
    // With a radius of 0.5 it then ends at 11.
    unit.SetLocalScale({2, 1, 2});
    EXPECT_TRUE(reaches(10.7f) && !reaches(10.9f));
    unit.GetComponent<CapsuleCollider>()->SetRadius(0.5f);
    EXPECT_TRUE(reaches(10.9f));
    parent.SetActive(false);
    EXPECT_FALSE(reaches(10));
    // Moved while inactive, the unit must turn up at the new place once it is active again.
    parent.SetPosition({20, 0, 0});
    parent.SetActive(true);
    EXPECT_TRUE(reaches(20));
    parent.Destroy();
    EXPECT_FALSE(reaches(20));
}

class PhysicsBodyTest : public PhysicsTest {
protected:
    /// 300 units around (0, -10) that run towards `goal` for `seconds`, checked after every step.
    std::vector<Vec3> Stampede(Vec3 goal, float seconds, float delta, const std::function<void(Vec3)>& check)
    {
        // The fixed seed gives the same crowd on every call, which the comparison of two runs
        // depends on.
        RandomGenerator random(7);
        std::vector<PhysicsBody*> crowd;
        for (int i = 0; i < 300; ++i) {
            const Vec2 place = random.InsideUnitCircle() * 5.0f;
            crowd.push_back(&Unit({place.x, 0, place.y - 10}));
            // Every tenth unit is heavy and also runs faster, 30 against 8, so it presses hard on
            // those in front of it.
            crowd.back()->SetMass(i % 10 == 0 ? 50 : 1);
        }
        // An ASSERT inside the check only leaves the lambda, so the loop has to look for a failure
        // itself.
        for (float time = 0; time < seconds && !HasFailure(); time += delta) {
            // Set again before every step, because collisions change velocities and the direction
            // to the goal changes too.
            for (PhysicsBody* body : crowd)
                body->SetVelocity(Normalized(goal - body->Position()) * (body->Mass() > 1 ? 30.0f : 8.0f));
            Physics().Step(delta);
            for (const PhysicsBody* body : crowd)
                check(body->Position());
        }
        std::vector<Vec3> positions;
        for (PhysicsBody* body : crowd) {
            positions.push_back(body->Position());
            // Clears the ground for the next call in the same world.
            body->Object().Destroy();
        }
        return positions;
    }
};

TEST_F(PhysicsBodyTest, ACrowdStaysOnItsSideOfAThinWallOrCorner)
{
    // The two walls meet at the origin, each turned by the angle.
    for (const float angle : {0.0f, 45.0f, 55.0f}) {
        // Each wall's centre is 50 units from the origin and its length is 101, so both reach half
        // a unit past the corner and leave no gap. At angles above 0 they slope back along the
        // crowd's sides, which drives it into the corner.
        const Vec3 left = Yaw(-angle) * -Axis::Right * 50.0f;
        SceneObject& leftWall = Wall({left.x, left.z}, {101, 0.2f}, -angle);
        SceneObject& rightWall = Wall({-left.x, left.z}, {101, 0.2f}, angle);
        // With a step of 1 s a heavy unit would move 30 units at once, through a wall only 0.2
        // thick.
        for (const float delta : {1.0f / 120, 1.0f / 20, 1.0f}) {
            float least = Infinity;
            Stampede({0, 0, 10}, 2, delta, [&](Vec3 position) {
                // The walls' middle planes pass through the origin, so each product is the
                // distance in front of one of them. The smallest should be half the thickness plus
                // a unit's radius: a smaller value means a unit sank in, a larger one that the
                // crowd never reached the wall.
                least = std::min(
                    {least, -glm::dot(position, leftWall.Forward()), -glm::dot(position, rightWall.Forward())});
                ASSERT_EQ(position.y, 0);
            });
            EXPECT_NEAR(least, 0.1f + UnitRadius, 0.01f) << "angle " << angle << ", delta " << delta;
        }
        leftWall.Destroy();
        rightWall.Destroy();
    }
}

TEST_F(PhysicsBodyTest, TheSameRunGivesTheSameWorld)
{
    const auto run = [&] {
        // Starts from a fresh engine, so nothing left by the first run can affect the second.
        Relaunch();
        Wall({0, 0}, {6, 1}, 20);
        return Stampede({0, 0, 3}, 2, FrameDelta, [](Vec3) { });
    };
    const std::vector<Vec3> first = run();
    // Compared exactly, with no tolerance, since a tiny difference would grow in later steps.
    EXPECT_TRUE(run() == first);
}

TEST_F(PhysicsBodyTest, UnitsCoverTheirDistanceAndShoveByMass)
{
    PhysicsBody& heavy = Unit({});
    PhysicsBody& light = Unit({5, 0, 0});
    heavy.SetMass(100);
    heavy.Object().SetRotation(Yaw(30));
    // The upward part of 9 must be ignored, so after 1 s the unit is at x = 4 and still on the
    // ground, not yet touching the light one at 5.
    heavy.SetVelocity({4, 9, 0});
    Physics().Step(1);
    EXPECT_LT(Distance(heavy.Position(), {4, 0, 0}), 0.001f);
    EXPECT_LT(Angle(heavy.Rotation(), Yaw(30)), 0.1f);

    Physics().Step(1);
    // The second step would end at 8. The heavy unit loses almost nothing of it, and the light one
    // is pushed ahead to about two radii away.
    EXPECT_GT(heavy.Position().x, 7.8f);
    EXPECT_GT(light.Position().x, heavy.Position().x + 2 * UnitRadius - 0.05f);
}

TEST_F(PhysicsBodyTest, APackedCrowdKeepsApartAndLetsOtherLayersThrough)
{
    RandomGenerator random(3);
    std::vector<PhysicsBody*> crowd;
    for (int i = 0; i < 200; ++i) {
        const Vec2 place = random.InsideUnitCircle() * 8.0f;
        crowd.push_back(&Unit({place.x, 0, place.y}));
    }
    // Its layer does not touch the crowd's.
    PhysicsBody& stranger = *Create("{layer: Interactables, position: [-6, 0, 0], components: {PhysicsBody: {}, "
                                    "CapsuleCollider: {center: [0, 1, 0], radius: 0.4, height: 2}}}")
                                 .GetComponent<PhysicsBody>();

    for (int frame = 0; frame < 120; ++frame) {
        for (PhysicsBody* body : crowd)
            body->SetVelocity(-Normalized(body->Position()) * 6.0f);
        stranger.SetVelocity({6, 0, 0});
        Physics().Step(FrameDelta);
    }

    // Overlap of a pair is two radii minus the distance of the centres. Starting at 0 means that
    // pairs standing apart do not count.
    float deepest = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            deepest = std::max(deepest, 2 * UnitRadius - Distance(crowd[i]->Position(), crowd[j]->Position()));
    }
    EXPECT_LT(deepest, UnitRadius / 4);
    // From -6 at 6 units per second, 120 frames cover 12 units. Any contact with the crowd would
    // have slowed the stranger.
    EXPECT_NEAR(stranger.Position().x, 6, 0.01f);
}

TEST_F(PhysicsBodyTest, AUnitPutInsideWallsComesOut)
{
    // The two walls touch at x = 0 and form one block of 8 by 6. Pushing the unit out of one
    // through that side would put it into the other, so the way out is the end at z = 3, 2 units
    // away.
    Wall({-2, 0}, {4, 6});
    Wall({2, 0}, {4, 6});
    const PhysicsBody& unit = Unit({0.1f, 0, 1});
    Physics().Step(FrameDelta);
    EXPECT_NEAR(unit.Position().z, 3 + UnitRadius, 0.3f);
    // The radius is slightly reduced so that merely touching a wall is not taken for being inside
    // it.
    EXPECT_FALSE(Physics().CheckSphere(unit.Position() + Axis::Up, UnitRadius - 0.01f, LayerMask::Of({"Bounds"})));
}

TEST_F(PhysicsBodyTest, FreeBodiesComeToRestOnTheGroundOrFreeze)
{
    Wall({3, 0}, {1, 40});
    const auto create = [&](const std::string& collider) -> PhysicsBody& {
        return *Create("{layer: Debris, position: [0, 1.5, 0], components: {PhysicsBody: {kind: Free, mass: 2, "
                       "damping: 1}, "
            + collider + "}}")
                    .GetComponent<PhysicsBody>();
    };
    PhysicsBody& head = create("SphereCollider: {radius: 0.3}");
    PhysicsBody& mine = create("SphereCollider: {radius: 1, trigger: true}");
    PhysicsBody& frozen = create("BoxCollider: {}");
    head.SetAngularVelocity({200, 0, 0});
    mine.AddImpulse({20, 0, 0});
    // An impulse of 20 on a mass of 2 changes the velocity by 10.
    EXPECT_EQ(mine.Velocity(), Vec3(10, 0, 0));

    Physics().Step(0.2f);
    // Frozen in mid-fall: it must have dropped below 1.4 by now and then keep exactly this
    // position through the long step.
    frozen.SetKinematic(true);
    const Vec3 frozenAt = frozen.Position();
    EXPECT_GT(Angle(head.Rotation(), {}), 20);
    Physics().Step(8);

    EXPECT_NEAR(head.Position().y, 0.3f, 0.02f);
    EXPECT_LT(Length(head.Velocity()), 0.05f);
    // The trigger's radius of 1 does not hold the body up or away from the wall, whose face is at
    // x = 2.5: it comes to rest on the ground a quarter of a unit short of it.
    EXPECT_LT(Distance(mine.Position(), {2.25f, 0, 0}), 0.2f);
    EXPECT_EQ(mine.Rotation(), Quat());
    EXPECT_LT(frozenAt.y, 1.4f);
    EXPECT_EQ(frozen.Position(), frozenAt);
}

}
}
