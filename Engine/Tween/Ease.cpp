/*
 * Derives every curve from its family's In form. Out is that form turned by half a circle, and
 * InOut joins a half-size In to a half-size Out at the middle.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Math/Math.h"

namespace Engine {

namespace {

/// In the order of EEase, which lists the In, Out and InOut kinds of each.
enum class EFamily { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t)
{
    // 7.5625 is 2.75 squared, so each parabola reaches 1 at its inner edges: the second is half a
    // unit wide on either side, giving 0.25 + 0.75.
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    constexpr float Unit = 1 / 2.75f;
    if (t < Unit)
        return arc(0, 0);
    if (t < 2 * Unit)
        return arc(1.5f * Unit, 0.75f);
    return t < 2.5f * Unit ? arc(2.25f * Unit, 0.9375f) : arc(2.625f * Unit, 0.984375f);
}

/// The elastic and back families swing wider when they are one half of an InOut.
float EaseIn(EFamily family, float t, bool half)
{
    switch (family) {
    case EFamily::Sine: return 1 - std::cos(t * Pi / 2);
    case EFamily::Quad: return t * t;
    case EFamily::Cubic: return t * t * t;
    case EFamily::Quart: return t * t * t * t;
    case EFamily::Quint: return t * t * t * t * t;
    case EFamily::Expo: return std::exp2(10 * t - 10);
    case EFamily::Circ: return 1 - std::sqrt(1 - t * t);
    case EFamily::Elastic: return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * Pi / (half ? 0.45f : 0.3f));
    // Dips below zero first: at t = 0.5 the plain form gives about -0.09.
    case EFamily::Back: return t * t * (t + (t - 1) * 1.70158f * (half ? 1.525f : 1));
    case EFamily::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}

float Eased(EEase ease, float t)
{
    // Expo would otherwise start at 2^-10 instead of 0.
    if (t <= 0 || t >= 1 || ease == EEase::Linear || ease == EEase::CustomCurve)
        return Clamp01(t);
    // OutCubic has index 7: 7 / 3 = 2 is Cubic, and 7 % 3 = 1 is Out. Both enums must keep their
    // order.
    const int index = static_cast<int>(ease) - static_cast<int>(EEase::InSine);
    const auto family = static_cast<EFamily>(index / 3);
    switch (index % 3) {
    case 0: return EaseIn(family, t, false);
    case 1: return 1 - EaseIn(family, 1 - t, false);
    // InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
    default: return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
    }
}

}
