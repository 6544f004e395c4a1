#pragma once

#include "Engine/Math/Math.h"

namespace Engine {

struct DrawContext;

/// Draws thin outlines of shapes over the world.
class WireShapes {
public:
    explicit WireShapes(DrawContext& context)
        : _context(context)
    {
    }

    void Sphere(Vec3 center, float radius, Color color = Colors::White);
    void Box(const Bounds& box, Color color = Colors::White);

private:
    void Line(Vec3 from, Vec3 to, Color color);

    DrawContext& _context;
};

/// A component that shows designers its reach. With the editor flag every running one is found and asked; it need
/// not register.
class IWireShapes {
public:
    virtual void DrawWireShapes(WireShapes& shapes) const = 0;

protected:
    ~IWireShapes() = default;
};

}
