#include "Engine/Tween/Tween.h"

#include "Engine/Core/Clock.h"
#include "Engine/Math/Random.h"
#include "Engine/Tween/Tweener.h"

namespace Engine {

namespace {

float FadingSwing(float t, int oscillations)
{
    return std::sin(t * 2 * Pi * static_cast<float>(oscillations)) * (1 - t);
}

}

TweenHandle Detail::PlayTween(const Owner& owner, TweenSettings settings, std::function<void(float)> write)
{
    return Service<Tweener>().Play(owner, std::move(settings), std::move(write));
}

TweenHandle Punch(
    const Owner& owner, Vec3 rest, Vec3 strength, float seconds, int oscillations, std::function<void(Vec3)> setter)
{
    return Tween(0.0f, 1.0f, seconds).Play(owner, [=](float t) {
        setter(rest + strength * FadingSwing(t, oscillations));
    });
}

TweenHandle Shake(
    const Owner& owner, Vec3 rest, Vec3 strength, float seconds, int oscillations, std::function<void(Vec3)> setter)
{
    // A generator of its own: the camera's place is read by input, so it must not depend on what was drawn.
    return Tween(0.0f, 1.0f, seconds).Play(owner, [=, random = RandomGenerator(Time::Frame())](float t) mutable {
        const Vec3 share{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
        setter(rest + strength * share * FadingSwing(t, oscillations));
    });
}

void CallAfter(const Owner& owner, float seconds, std::function<void()> action)
{
    // Never within this call, however short the delay.
    const float delay = std::max(seconds, std::numeric_limits<float>::min());
    Detail::PlayTween(owner, {.delay = delay, .onComplete = std::move(action)}, nullptr);
}

}
