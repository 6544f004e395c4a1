/*
 * Converts points between the world, the viewport and the screen for an orthographic view, and
 * keeps the camera in the RenderScene's roster while it is enabled. The screen conversions go
 * through the viewport ones and differ only by the Device's screen size, so they all rest on the
 * same position, rotation and half size.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Platform/Device.h"
#include "Engine/Rendering/RenderScene.h"
#include "Engine/Scene/Fields.h"

namespace Engine {

Camera* Camera::Current()
{
    return Service<RenderScene>().CurrentCamera();
}

void Camera::Describe(Fields& fields)
{
    fields.Data("orthographicSize", _orthographicSize);
    fields.Data("nearClipPlane", _nearClipPlane);
    fields.Data("farClipPlane", _farClipPlane);
    fields.Check(_orthographicSize > 0, "orthographicSize", "a size above 0");
    fields.Check(_farClipPlane > _nearClipPlane, "farClipPlane", "a distance beyond the near plane");
}

void Camera::OnEnable()
{
    Service<RenderScene>().cameras.Add(*this);
}

void Camera::OnDisable()
{
    Service<RenderScene>().cameras.Remove(*this);
}

float Camera::Aspect() const
{
    return Service<Device>().Aspect();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    // The conjugate undoes a rotation only for a unit quaternion. With a half width of 8, a local
    // x of 4 becomes 4 / 8 * 0.5 + 0.5 = 0.75.
    const Vec3 local = glm::conjugate(Rotation()) * (world - Position());
    return {Vec2(local) / HalfSize() * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    return Position() + Rotation() * Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfSize(), viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return WorldToViewportPoint(world) * Vec3(Service<Device>().ScreenSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const
{
    return {ViewportToWorldPoint({viewport, _nearClipPlane}), Forward()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    return ViewportPointToRay(screen / Vec2(Service<Device>().ScreenSize()));
}

}
