#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

/// Takes points from an object's own plane to the screen.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    Vec2 Direction(Vec2 local) const { return x * local.x + y * local.y; }
    Vec2 Point(Vec2 local) const { return origin + Direction(local); }
    Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    /// Scaled to a line or a point, so that it covers nothing.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-12f; }

    Vec2 InversePoint(Vec2 point) const
    {
        if (IsFlat())
            return {};
        const Vec2 offset = point - origin;
        return Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / Determinant();
    }

    Rect BoundsOf(const Rect& local) const
    {
        const Vec2 size = glm::abs(x) * local.size.x + glm::abs(y) * local.size.y;
        return {Point(local.Center()) - size * 0.5f, size};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
};

}
