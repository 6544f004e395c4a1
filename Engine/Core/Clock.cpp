#include "Engine/Core/Clock.h"

#include <algorithm>

namespace Engine {

void Clock::Advance(float realDelta)
{
    _unscaledDelta = realDelta;
    _delta = std::min(realDelta, MaxDelta) * scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    ++_frame;
}

}
