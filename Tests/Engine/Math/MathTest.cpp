/*
 * Checks the conventions of the math helpers at points where they could plausibly differ: the
 * direction of rotations, the short way round a circle, smoothing that must not overshoot,
 * exclusive upper bounds and the rounding of displayed numbers.
 */
#include "Engine/Core/NumberFormat.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace Tests {

namespace {

using namespace Engine;

TEST(MathTest, RotationsFollowTheWorldsConventions)
{
    EXPECT_LT(Distance(Yaw(90) * Axis::Forward, Axis::Right), 1e-5);
    // Pitch comes before yaw, and a positive pitch looks down.
    EXPECT_LT(Distance(Euler({30, 90, 0}) * Axis::Forward, {std::sqrt(0.75f), -0.5f, 0}), 1e-5);
    for (const Vec3& direction : {Vec3(1, 2, -3), Vec3(0, -1, 0), Vec3(0, 0, -1)})
        EXPECT_LT(Distance(LookRotation(direction) * Axis::Forward, Normalized(direction)), 1e-5);
    EXPECT_EQ(LookRotation({}), Quat());
    // From 170 to -150 the short way is 40 degrees through 180, so a step of 25 ends at 195.
    EXPECT_EQ(Angle(RotateTowards(Yaw(170), Yaw(-150), 25), Yaw(195)), 0);
}

TEST(MathTest, SmoothingAndCurvesNeverOvershoot)
{
    float velocity = 500;
    // The large starting velocity would carry the value far past 1; it must stop there and lose
    // its velocity.
    EXPECT_EQ(SmoothDamp(0.0f, 1.0f, velocity, 0.2f, 0.05f), 1);
    EXPECT_EQ(velocity, 0);

    // Between the two equal keys the curve must stay flat, although the steep neighbours would
    // make a smooth spline bulge. Beyond the last key its value holds.
    const Curve curve({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 3}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_EQ(curve.Evaluate(7), 3);
    EXPECT_FLOAT_EQ(Curve({{0, 2}, {2, 4}}).Evaluate(0.5f), 2.5f);
}

TEST(MathTest, RandomIntegersLeaveOutTheUpperBound)
{
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.RangeInt(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random.RangeInt(3, 3), 3);
}

TEST(MathTest, NumbersReadAsAPlayerExpects)
{
    EXPECT_EQ(FormatFixed(12.5, 0), "13");
    EXPECT_EQ(FormatFixed(0.46, 1), "0.5");
    EXPECT_EQ(FormatFixed(-0.2, 0), "0");
    // In float this comes to slightly less than 15, and the noise must not be displayed.
    EXPECT_EQ(FormatGeneral((1.15f - 1) * 100), "15");
    EXPECT_EQ(FormatGeneral(1.25f), "1.25");
}

}

}
