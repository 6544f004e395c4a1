/*
 * Routes the mouse and touches to UI components and paints the canvases. A pointer is resolved to
 * the topmost blocking graphic on the screen canvases, and from there to a handler and a scroll
 * view among its parents. Both are kept in a Press until release, so later movement and the
 * release go to what was pressed first. Hit testing and painting walk the same sorted canvas list,
 * which is why the last hit is the one seen on top. World canvases are only painted and take no
 * pointers.
 */
#include "Engine/Ui/UiSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Service.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Scene/TypeRegistry.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/StackLayout.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/TextInput.h"

namespace Engine {

namespace {

constexpr float DragThreshold = 16;     ///< Canvas units that a press moves before it scrolls instead of clicking.
constexpr float WheelStep = 100;        ///< Canvas units a notch.
constexpr float WorldCanvasReach = 600; ///< Canvas units from a world canvas's centre within which it may draw.

// Null if a canvas group forbids interaction, if there is no handler, or if the handler is not
// running. The graphic still blocks the pointer in these cases.
Component* HandlerOf(const Graphic* graphic)
{
    if (!graphic || !CanvasGroup::AllowsInteraction(graphic->Object()))
        return nullptr;
    auto* handler = dynamic_cast<Component*>(graphic->Object().GetComponentInParent<IPointerHandler>());
    return handler && handler->IsRunning() ? handler : nullptr;
}

// A null handler is skipped, so callers may pass on a press that has none.
void Notify(const Ref<Component>& handler, void (IPointerHandler::*method)(const PointerEvent&), PointerEvent event)
{
    if (auto* receiver = dynamic_cast<IPointerHandler*>(handler.Get()))
        Log::Guard(handler->Object().Name(), [&] { (receiver->*method)(event); });
}

void Paint(const Canvas& canvas, const UiPlacement& root, DrawList& screen)
{
    CanvasWalker::Walk(canvas.Object(), root, [&](const SceneObject& object, const UiPlacement& placement) {
        // An object without alpha paints nothing and answers false to the walker, just as it does
        // in GraphicAt.
        if (placement.alpha <= 0)
            return false;
        Painter painter(screen, placement);
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsEnabled())
                graphic.Paint(painter, placement.rect);
        });
        return true;
    });
}

void PaintInWorld(const Canvas& canvas, const View& view, DrawList& screen)
{
    // The larger scale sets the culling radius: at a scale of 0.01 the canvas is tested as a
    // sphere of 6 world units.
    const Vec2 scale = Vec2(canvas.Object().Scale()) * canvas.WorldScale();
    if (!view.Sees(canvas.Position(), WorldCanvasReach * std::max(scale.x, scale.y)))
        return;

    const Vec2 halfScreen = Vec2(Service<Device>().ScreenSize()) * 0.5f;
    // With a screen of 1920 by 1080 and a view half size of 16 by 9, this is 960 / 16 = 60 pixels
    // a unit on both axes.
    const Vec2 pixelsPerUnit = halfScreen / view.halfSize;
    const Vec3 offset = canvas.Position() - view.position;
    // Projects onto the view's right and up axes and ignores depth, so distance does not change
    // the canvas's size.
    const Vec2 origin = halfScreen + Vec2(glm::dot(offset, view.right), glm::dot(offset, view.up)) * pixelsPerUnit;

    UiPlacement root = CanvasWalker::PlacementOf(canvas.Object());
    // Replaces only the transform of the root. It has no rotation, so the canvas stays upright and
    // faces the screen.
    root.toScreen = {{scale.x * pixelsPerUnit.x, 0}, {0, scale.y * pixelsPerUnit.y}, origin};
    Paint(canvas, root, screen);
}

}

void RegisterUiTypes(TypeRegistry& types)
{
    types.Add<Button, Canvas, CanvasGroup, ColumnLayout, Dropdown, Image, RectTransform, RowLayout, ScrollView, Slider,
        Text, TextInput>();
}

UiSystem::UiSystem()
{
    // The RenderScene service has to exist before this system is constructed.
    Service<RenderScene>().drawables.Add(*this);
}

bool UiSystem::IsPointerOverUi(int pointerId)
{
    // A held press counts even after the pointer has slid off the graphic. An id with neither a
    // press nor a touch gives false.
    if (FindPress(pointerId))
        return true;
    const Input& input = Service<Input>();
    if (pointerId == MouseId)
        return GraphicAt(input.MousePosition());
    const auto touch = std::ranges::find(input.Touches(), pointerId, &Touch::fingerId);
    return touch != input.Touches().end() && GraphicAt(touch->position);
}

Graphic* UiSystem::GraphicAt(Vec2 point)
{
    Graphic* topmost = nullptr;
    const auto test = [&](const SceneObject& object, const UiPlacement& placement) {
        if (placement.alpha <= 0 || !placement.blocksPointer)
            return false;
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsEnabled() && graphic.BlocksPointer() && placement.Contains(point, graphic.TouchPadding()))
                topmost = &graphic;
        });
        return true;
    };
    for (const Canvas* canvas : _screenCanvases)
        CanvasWalker::Walk(canvas->Object(), CanvasWalker::PlacementOf(canvas->Object()), test);
    return topmost;
}

Component* UiSystem::HandlerAt(Vec2 point)
{
    return HandlerOf(GraphicAt(point));
}

bool UiSystem::CanBeClicked(const SceneObject& object)
{
    const Component* handler = object.IsActive() ? HandlerAt(ScreenRectOf(object).Center()) : nullptr;
    // A handler on a parent or a child does not count: the object must carry it itself.
    return handler && &handler->Object() == &object;
}

Rect UiSystem::ScreenRectOf(const SceneObject& object)
{
    return CanvasWalker::PlacementOf(object).ScreenRect();
}

void UiSystem::SendPointerEvents()
{
    const Input& input = Service<Input>();
    const PointerEvent mouse{MouseId, input.MousePosition()};
    if (input.MouseDown())
        BeginPress(mouse);
    else if (input.MouseHeld())
        MovePress(mouse);
    else
        EndPress(mouse, !input.FocusLost());
    if (input.Wheel() != 0)
        TurnWheel(mouse.position, input.Wheel());

    for (const Touch& touch : input.Touches()) {
        const PointerEvent finger{touch.fingerId, touch.position};
        if (touch.phase == ETouchPhase::Began)
            BeginPress(finger);
        else if (touch.IsOver())
            EndPress(finger, touch.phase == ETouchPhase::Ended);
        else
            MovePress(finger);
    }
}

void UiSystem::Layout()
{
    for (const Canvas* canvas : _screenCanvases) {
        // The visitor does nothing, so the walk is made purely for its own work of placing the
        // objects.
        CanvasWalker::Walk(canvas->Object(), CanvasWalker::PlacementOf(canvas->Object()),
            [](const SceneObject&, const UiPlacement&) { return true; });
    }
}

void UiSystem::Add(Canvas& canvas)
{
    // Among equal sort orders the newcomer goes last and so on top: adding a 0 to 0, 0, 5 puts it
    // third.
    if (canvas.IsInWorld())
        _worldCanvases.Add(canvas);
    else
        _screenCanvases.insert(
            std::ranges::upper_bound(_screenCanvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void UiSystem::Remove(Canvas& canvas)
{
    // Tries both lists, so it does not depend on which one Add chose.
    _worldCanvases.Remove(canvas);
    std::erase(_screenCanvases, &canvas);
}

void UiSystem::Draw(DrawContext& context)
{
    // World canvases need a camera to be projected. They share the draw list with the screen
    // canvases and go first, to lie beneath them.
    if (Service<RenderScene>().CurrentCamera())
        _worldCanvases.ForEach([&](const Canvas& canvas) { PaintInWorld(canvas, context.view, context.screen); });
    for (const Canvas* canvas : _screenCanvases)
        Paint(*canvas, CanvasWalker::PlacementOf(canvas->Object()), context.screen);
}

void UiSystem::BeginPress(const PointerEvent& event)
{
    // Drops a press left over under the same id, since FindPress expects one press per pointer.
    EndPress(event, false);
    const Graphic* graphic = GraphicAt(event.position);
    if (!graphic)
        return;

    // A handler belongs to the first pointer on it, so that two fingers cannot click it twice.
    Ref<Component> handler = HandlerOf(graphic);
    if (std::ranges::count(_presses, handler, &Press::handler) > 0)
        handler = nullptr;
    // Stored even without a handler, so that the pointer still counts as over the UI and can
    // scroll. It is stored before the handler hears of it.
    _presses.push_back(
        {event.pointerId, event.position, handler, graphic->Object().GetComponentInParent<ScrollView>()});
    Notify(handler, &IPointerHandler::OnPointerDown, event);
}

void UiSystem::MovePress(const PointerEvent& event)
{
    Press* press = FindPress(event.pointerId);
    if (!press || !press->scrollView)
        return;
    const Affine toScreen = CanvasWalker::PlacementOf(press->scrollView->Object()).toScreen;
    // Both points go through the inverse transform, so the threshold is in canvas units at any
    // resolution. Only vertical movement counts.
    const float distance = toScreen.InversePoint(event.position).y - toScreen.InversePoint(press->position).y;
    if (!press->isDragging && std::abs(distance) < DragThreshold)
        return;
    press->isDragging = true;
    // The position stays at the start until the threshold is passed, so slow movement adds up: 10
    // units do nothing, 20 scroll by all 20. After that each move scrolls by its own step.
    press->position = event.position;
    press->scrollView->ScrollBy(distance);
}

void UiSystem::EndPress(const PointerEvent& event, bool mayClick)
{
    const Press* held = FindPress(event.pointerId);
    if (!held)
        return;
    // Copied and erased before any handler runs, because erasing invalidates the pointer and a
    // handler may change the list of presses.
    const Press press = *held;
    _presses.erase(_presses.begin() + (held - _presses.data()));

    // Decided before OnPointerUp, which could move or disable what lies under the pointer. Another
    // graphic of the same handler still counts as a click.
    const bool isClick = mayClick && !press.isDragging && HandlerAt(event.position) == press.handler.Get();
    Notify(press.handler, &IPointerHandler::OnPointerUp, event);
    if (isClick)
        Notify(press.handler, &IPointerHandler::OnPointerClick, event);
}

void UiSystem::TurnWheel(Vec2 point, float notches)
{
    const Graphic* graphic = GraphicAt(point);
    // One positive notch scrolls by -100 units. Nothing scrolls if the topmost graphic has no
    // scroll view above it.
    if (auto* view = graphic ? graphic->Object().GetComponentInParent<ScrollView>() : nullptr)
        view->ScrollBy(-notches * WheelStep);
}

// The result points into the vector, so it must not be used after a press is added or erased.
UiSystem::Press* UiSystem::FindPress(int pointerId)
{
    const auto press = std::ranges::find(_presses, pointerId, &Press::pointerId);
    return press == _presses.end() ? nullptr : &*press;
}

}
