/*
 * Tests boxes against the view's sides and builds its orthographic matrix.
 */
#include "Engine/Rendering/View.h"

namespace Engine {

bool View::Sees(const Bounds& box) const
{
    const Vec3 offset = box.center - position;
    const auto overlaps = [&](Vec3 axis, float half) {
        // The right side is the box's half-length along the axis plus the view's.
        return std::abs(glm::dot(offset, axis)) <= half + glm::dot(box.extents, glm::abs(axis));
    };
    return overlaps(right, halfSize.x) && overlaps(up, halfSize.y);
}

Mat4 View::Matrix() const
{
    const Vec3 center = position + forward * ((nearDistance + farDistance) / 2);
    // With near 0 and far 10 the centre lies 5 ahead, so those distances map to -1 and 1.
    const auto row = [&](Vec3 axis, float half) { return Vec4(axis, -glm::dot(axis, center)) / half; };
    return glm::transpose(Mat4(
        row(right, halfSize.x), row(up, halfSize.y), row(forward, (farDistance - nearDistance) / 2), Vec4(0, 0, 0, 1)));
}

}
