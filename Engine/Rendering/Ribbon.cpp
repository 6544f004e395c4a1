/*
 * Widens a line of points into a triangle strip, two vertices to a point.
 */
#include "Engine/Rendering/Ribbon.h"

#include <vector>

namespace Engine {

void AddRibbon(DrawList& list, const DrawStyle& style, std::span<const RibbonPoint> points, Vec3 normal, bool closed)
{
    if (points.size() < 2)
        return;
    static std::vector<DrawVertex> vertices;
    vertices.clear();

    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // A closed ribbon's last point repeats its first, so neighbours skip the copy: of five
        // points, 0 looks back to 3 and 4 ahead to 1.
        const Vec3 before = points[i > 0 ? i - 1 : closed ? last - 1 : 0].position;
        const Vec3 after = points[i < last ? i + 1 : closed ? 1 : last].position;
        // Normalizing both sides first lets a short segment count as much as a long one.
        const Vec3 along = Normalized(point.position - before) + Normalized(after - point.position);
        const Vec3 left = Normalized(glm::cross(along, normal)) * (point.width / 2);
        vertices.push_back({point.position - left, {point.u, 0}, point.color});
        vertices.push_back({point.position + left, {point.u, 1}, point.color});
    }
    list.AddStrip(style, vertices);
}

}
