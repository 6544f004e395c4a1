#pragma once

#include "Engine/Rendering/IDrawable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/IPointerHandler.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class ScrollView;
class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

/// Knows the enabled canvases: sends them the pointers, lays them out and paints them. Points are in pixels from
/// the screen's bottom left.
class UiSystem final : public IDrawable {
public:
    static constexpr int MouseId = -1;

    UiSystem();

    /// Whether the mouse, or the finger with this id, lies on a graphic that stops the pointer, or went down on one
    /// and is still held.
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

    /// A pointer that went down on a graphic and is still held.
    struct Press {
        int pointerId = 0;
        Vec2 position;
        Ref<Component> handler;
        Ref<ScrollView> scrollView;
        bool isDragging = false;
    };

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    void Draw(DrawContext& context) override;

    void BeginPress(const PointerEvent& event);
    void MovePress(const PointerEvent& event);
    void EndPress(const PointerEvent& event, bool mayClick);
    void TurnWheel(Vec2 point, float notches);
    Press* FindPress(int pointerId);

    std::vector<Canvas*> _screenCanvases; ///< In drawing order.
    Roster<Canvas> _worldCanvases;
    std::vector<Press> _presses;
};

}
