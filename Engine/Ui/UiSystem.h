#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Ui/IPointerHandler.h"

#include <optional>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class DrawList;
class Graphic;
class ScrollView;
class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

/// Knows the enabled canvases: sends them the pointers, lays them out and paints them. Points are in pixels from
/// the screen's bottom left.
class UiSystem {
public:
    static constexpr int MouseId = -1;

    /// Whether the mouse, or the finger with this id, lies on a graphic that stops the pointer.
    bool IsPointerOverUi(int pointerId = MouseId);
    /// The topmost graphic that stops the pointer there, or null.
    Graphic* GraphicAt(Vec2 point);
    /// The component that a press there would go to, or null.
    Component* HandlerAt(Vec2 point);
    /// Whether a press in the middle of the object would reach its handler: active, interactable and not covered.
    bool CanBeClicked(const SceneObject& object);
    /// The bounding box of any object under a screen canvas.
    static Rect ScreenRectOf(const SceneObject& object);

    // The steps of a frame, for the Runtime.
    void SendPointerEvents();
    void Layout();

private:
    friend class Canvas;

    std::vector<Canvas*> _screenCanvases;
};

}
