#pragma once

#include "Engine/Rendering/DrawList.h"

#include <span>

namespace Engine {

struct RibbonPoint {
    Vec3 position;
    float width = 0;
    float u = 0; ///< Along the sprite; v runs across the ribbon.
    Color color;
};

/// Adds a band through the points that lies across `normal`. A closed one ends with its first point again.
void AddRibbon(DrawList& list, const DrawStyle& style, std::span<const RibbonPoint> points, Vec3 normal, bool closed);

}
