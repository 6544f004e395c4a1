/*
 * Computes where canvas objects lie by composing transforms, rectangles, alpha and clipping from
 * the root down. PlacementOf climbs to the root by recursion and lays out each level on the way
 * back, while Walk goes down from a known placement; both arrange an object's children before
 * descending into them.
 */
#include "Engine/Ui/CanvasWalker.h"

#include "Engine/Core/Service.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScrollView.h"

namespace Engine {

namespace {

Affine LocalAffine(const SceneObject& object, Vec2 position)
{
    const Vec3 scale = object.LocalScale();
    const Quat rotation = object.LocalRotation();
    if (rotation.w == 1)
        return {{scale.x, 0}, {0, scale.y}, position};
    return {Vec2(rotation * Axis::Right) * scale.x, Vec2(rotation * Axis::Up) * scale.y, position};
}

Rect Intersection(const Rect& a, const Rect& b)
{
    // Rectangles that don't meet give a size of zero, not a negative one.
    const Vec2 low = glm::max(a.position, b.position);
    return {low, glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0))};
}

void ApplyGroup(const SceneObject& object, UiPlacement& placement)
{
    if (const auto* group = object.GetComponent<CanvasGroup>()) {
        placement.alpha *= group->Alpha();
        // Once an ancestor lets the pointer through, no group below can block it again.
        placement.blocksPointer &= group->BlocksPointer();
    }
}

}

bool UiPlacement::Contains(Vec2 pixel, float padding) const
{
    // A flat transform has no inverse, and InversePoint's fallback of zero could fall inside the
    // rectangle. The clip is in pixels, so it is tested before the point is converted.
    if (toScreen.IsFlat() || (clip && !clip->Contains(pixel)))
        return false;
    return Rect{rect.position - padding, rect.size + 2 * padding}.Contains(toScreen.InversePoint(pixel));
}

UiPlacement CanvasWalker::PlacementOf(const SceneObject& object)
{
    const auto* canvas = object.GetComponent<Canvas>();
    if (!object.Parent() || (canvas && canvas->IsRoot()))
        return RootPlacement(object, canvas);

    const UiPlacement parent = PlacementOf(*object.Parent());
    // Must come before Descend, which reads the child's rectangle and position.
    ArrangeChildren(*object.Parent(), parent.rect);
    return Descend(parent, object);
}

UiPlacement CanvasWalker::RootPlacement(const SceneObject& object, const Canvas* canvas)
{
    UiPlacement placement;
    if (canvas && !canvas->IsInWorld()) {
        const Vec2 screen = Service<Device>().ScreenSize();
        const float scale = canvas->ScaleFactor();
        // The canvas's origin is the centre of the screen: at 1080 x 1920 and a scale of 1 the
        // rectangle runs from (-540, -960) to (540, 960).
        placement.toScreen = Affine{{scale, 0}, {0, scale}, screen * 0.5f} * LocalAffine(object, {});
        placement.rect = {-0.5f * screen / scale, screen / scale};
    } else if (const auto* transform = object.GetComponent<RectTransform>()) {
        placement.rect = transform->FreeRect();
    }
    ApplyGroup(object, placement);
    return placement;
}

UiPlacement CanvasWalker::Descend(const UiPlacement& parent, const SceneObject& child)
{
    UiPlacement placement = parent;
    if (auto* transform = child.GetComponent<RectTransform>())
        placement.rect = transform->Place(parent.rect);
    placement.toScreen = parent.toScreen * LocalAffine(child, child.LocalPosition());
    ApplyGroup(child, placement);
    // Needs the final rectangle and transform from above. The clip holds for the scroll view
    // itself as well as its descendants, and nested views can only narrow it.
    if (child.GetComponent<ScrollView>())
        placement.clip = parent.clip ? Intersection(*parent.clip, placement.ScreenRect()) : placement.ScreenRect();
    return placement;
}

void CanvasWalker::ArrangeChildren(const SceneObject& object, const Rect& rect)
{
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->IsEnabled())
        group->Apply(rect);
}

}
