#pragma once

#include "Engine/Math/Math.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Tests {

/// Matches a Rect within a hundredth of a unit.
MATCHER_P4(IsRect, x, y, width, height, "")
{
    *result_listener << fmt::format("is {}, {}, {}, {}", arg.position.x, arg.position.y, arg.size.x, arg.size.y);
    return Engine::Length(arg.position - Engine::Vec2(x, y)) < 0.01f
        && Engine::Length(arg.size - Engine::Vec2(width, height)) < 0.01f;
}

}
