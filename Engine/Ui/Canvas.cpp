/*
 * Registers the canvas with the UI system while it is enabled, and works out its scale from the
 * current screen size on each call.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Platform/Device.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Ui/UiSystem.h"

namespace Engine {

void Canvas::Describe(Fields& fields)
{
    fields.Data("space", _space);
    fields.Data("sortOrder", _sortOrder);
    fields.Data("worldScale", _worldScale);
}

bool Canvas::IsRoot() const
{
    // The search starts at the parent, since starting here would find this very canvas.
    const SceneObject* parent = Object().Parent();
    return IsInWorld() || !parent || !parent->GetComponentInParent<Canvas>();
}

float Canvas::ScaleFactor() const
{
    const Vec2 screen = Service<Device>().ScreenSize();
    if (_match) {
        const Vec2 ratio = screen / ReferenceSize;
        return std::pow(ratio.x, 1 - *_match) * std::pow(ratio.y, *_match);
    }
    // The smaller ratio lets both minimum sides fit: 1080 x 1920 gives min(1, 1.2) = 1.
    return std::min(screen.x / MinimumSize.x, screen.y / MinimumSize.y);
}

void Canvas::OnEnable()
{
    Service<UiSystem>().Add(*this);
}

void Canvas::OnDisable()
{
    Service<UiSystem>().Remove(*this);
}

}
