/*
 * Turns one real frame time into three running sums: at scale 0.5, a 0.3 s stall adds 0.3
 * unscaled, 0.1 steady and 0.05 scaled.
 */
#include "Engine/Core/Clock.h"

#include <algorithm>

namespace Engine {

void Clock::Advance(float realDelta)
{
    _unscaledDelta = realDelta;
    const float steadyDelta = std::min(realDelta, MaxDelta);
    _delta = steadyDelta * scale;
    _unscaledNow += _unscaledDelta;
    _steadyNow += steadyDelta;
    _now += _delta;
    ++_frame;
}

}
