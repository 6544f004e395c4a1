/*
 * Finds the two keys around a time and joins them with a cubic whose end slopes come from the
 * neighbouring keys. There must be at least one key.
 */
#include "Engine/Math/Curve.h"

namespace Engine {

Curve::Curve(float constant)
    : _keys{Vec2(0, constant)}
{
}

Curve::Curve(std::vector<Vec2> keys)
    : _keys(std::move(keys))
{
}

float Curve::Evaluate(float time) const
{
    // Written as a negation so that NaN also ends here.
    if (!(time > _keys.front().x))
        return _keys.front().y;
    if (time >= _keys.back().x)
        return _keys.back().y;

    std::size_t next = 1;
    // Stopping at the first key not below the time keeps the span above zero, even where keys
    // share a time.
    while (_keys[next].x < time)
        ++next;
    const Vec2 from = _keys[next - 1];
    const Vec2 to = _keys[next];
    const float span = to.x - from.x;
    const float t = (time - from.x) / span;
    const float bulge = t * (1 - t) * span * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + bulge;
}

// Secants of 1 and 3 give a slope of 1.5; a change of sign, as at a peak, gives 0.
float Curve::SlopeAt(std::size_t key) const
{
    const auto secant = [&](std::size_t i) { return (_keys[i + 1].y - _keys[i].y) / (_keys[i + 1].x - _keys[i].x); };
    const float before = secant(key == 0 ? 0 : key - 1);
    const float after = key + 1 == _keys.size() ? before : secant(key);
    // The harmonic mean keeps each span monotonic.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}
