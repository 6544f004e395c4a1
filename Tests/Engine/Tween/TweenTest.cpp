/*
 * Checks the easing formulas, and the values that tweens, punches and shakes write over time. The
 * tests step the clock by hand and capture the written values in local variables, which outlive
 * the stepping.
 */
#include "Engine/Tween/Tween.h"

#include "Tests/Support/EngineTest.h"

namespace Tests {

namespace {

using TweenTest = EngineTest;

// InOutCubic at 0.75, for example, is 1 - 0.5 cubed / 2 = 0.9375. The elastic and back curves
// leave the range 0 to 1 on purpose.
TEST(EaseTest, MatchesTheUsualFormulas)
{
    const struct {
        EEase ease;
        float t, expected;
    } cases[] = {{EEase::OutSine, 0.5f, 0.7071f}, {EEase::InQuad, 0.5f, 0.25f}, {EEase::InOutCubic, 0.75f, 0.9375f},
        {EEase::OutQuart, 0.5f, 0.9375f}, {EEase::InQuint, 0.5f, 0.03125f}, {EEase::OutExpo, 0.3f, 0.875f},
        {EEase::InCirc, 0.6f, 0.2f}, {EEase::OutElastic, 0.2f, 1.125f}, {EEase::InOutElastic, 0.4f, -0.1175f},
        {EEase::OutBack, 0.5f, 1.0877f}, {EEase::InOutBack, 0.25f, -0.0997f}, {EEase::OutBounce, 0.5f, 0.7656f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-3) << static_cast<int>(c.ease);
}

TEST_F(TweenTest, WritesNothingDuringItsDelayAndEndsOnItsLastValue)
{
    float value = -1;
    int completions = 0;
    const Task<> task = Tween(2.0f, 4.0f, 1)
                            .Delay(0.5f)
                            .OnComplete([&] { ++completions; })
                            .Play(owner, [&](float v) { value = v; })
                            .AsTask();
    StepFor(0.4f);
    EXPECT_EQ(value, -1);
    // One second has passed, half of it delay, so the tween is halfway from 2 to 4.
    StepFor(0.6f);
    EXPECT_NEAR(value, 3, 1e-4);
    // Frames of 0.07 s do not land on the end at 1.5 s, yet the last value must be exactly 4.
    StepFor(0.7f, 0.07f);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TweenTest, LoopsBackAndForthAndStopsWhereItIsWhenCancelled)
{
    float value = 0;
    CancellationSource source;
    Task<> task = Tween(0.0f, 1.0f, 1)
                      .Loops(Tween<float>::Endless, ELoop::BackAndForth)
                      .Token(source.Token())
                      .Play(owner, [&](float v) { value = v; })
                      .AsTask();
    // Three full passes end at 1, and a quarter of the way back gives 0.75.
    StepFor(3.25f);
    source.Cancel();
    StepFor(1);
    EXPECT_NEAR(value, 0.75f, 1e-4);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.await_resume(), Cancelled);
}

TEST_F(TweenTest, PunchAndShakeStayWithinTheirStrengthAndComeToRest)
{
    for (const auto swing : {Punch, Shake}) {
        Vec3 value;
        float widest = 0;
        swing(owner, Vec3(1), Vec3(0.5f), 0.5f, 3,
            [&](Vec3 v) { widest = std::max(widest, std::abs((value = v).x - 1)); });
        StepFor(0.6f);
        EXPECT_EQ(value, Vec3(1));
        EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.1f), testing::Le(0.5f)));
    }
}

}

}
