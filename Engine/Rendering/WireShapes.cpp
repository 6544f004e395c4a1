/*
 * Breaks spheres and boxes down into straight lines, each of which becomes a thin quad that is
 * turned to the view and drawn on top.
 */
#include "Engine/Rendering/WireShapes.h"

#include "Engine/Rendering/IDrawable.h"

namespace Engine {
namespace {

constexpr int CircleSegments = 32;
/// As a share of the picture's height.
constexpr float LineWidth = 0.002f;

}

void WireShapes::Sphere(Vec3 center, float radius, Color color)
{
    // One circle around each axis. The remainders pick the other two: for axis 2 they are 0 and 1.
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int segment) {
            const float angle = 2 * Pi * static_cast<float>(segment) / CircleSegments;
            Vec3 offset;
            offset[(axis + 1) % 3] = std::cos(angle);
            offset[(axis + 2) % 3] = std::sin(angle);
            return center + offset * radius;
        };
        for (int segment = 0; segment < CircleSegments; ++segment)
            Line(point(segment), point(segment + 1), color);
    }
}

void WireShapes::Box(const Bounds& box, Color color)
{
    // Each axis has four parallel edges, one per pair of signs on the other two axes, which makes
    // twelve.
    for (int axis = 0; axis < 3; ++axis) {
        for (Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            Vec3 along, middle;
            along[axis] = 1;
            middle[(axis + 1) % 3] = side.x;
            middle[(axis + 2) % 3] = side.y;
            Line(box.center + box.extents * (middle - along), box.center + box.extents * (middle + along), color);
        }
    }
}

void WireShapes::Line(Vec3 from, Vec3 to, Color color)
{
    const View& view = _context.view;
    // This is half the line's width, as halfSize.y is half the picture's height: at 10 it is 0.02,
    // so the line is 0.04 of 20 thick.
    const Vec3 across = Normalized(glm::cross(to - from, view.forward)) * (view.halfSize.y * LineWidth);
    _context.world.AddQuad({.depth = EDepth::OnTop}, (from + to) / 2.0f, (to - from) / 2.0f, across, color);
}

}
