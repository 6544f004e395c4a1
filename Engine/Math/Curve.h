#pragma once

#include "Engine/Math/Math.h"

#include <vector>

namespace Engine {

/// A smooth function through keys, level before the first and after the last. It never overshoots its keys.
/// In data it is a number (a constant) or a list of `[time, value]` in ascending time.
class Curve {
public:
    Curve(float constant = 0);
    explicit Curve(std::vector<Vec2> keys);

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> _keys;
};

}
