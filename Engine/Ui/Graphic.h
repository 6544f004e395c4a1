#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Painter;

/// Something that fills its object's rectangle on a canvas. It stops the pointer only when its data says
/// `blocksPointer: true` or its own object has an IPointerHandler.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    bool BlocksPointer() const;
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
    /// How far outside its rectangle it still takes the pointer, so that a small button is easy to hit.
    float TouchPadding() const { return _touchPadding; }

    /// `rect` is in the object's own space.
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

private:
    Engine::Color _color;
    bool _blocksPointer = false;
    float _touchPadding = 0;
};

}
