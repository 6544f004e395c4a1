#pragma once

#include "Engine/Rendering/Roster.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// An orthographic view along its object's forward axis. The camera enabled last is the one that draws.
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are pixels from the bottom left, and
/// the z of either is the distance in front of the camera.
class Camera final : public Component, public RosterMember<Camera> {
public:
    /// The one that draws, or null.
    static Camera* Current();

    void Describe(Fields& fields) override;

    /// Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// Drawing reaches well beyond both planes, so that a tree top or a hollow is never cut off.
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    /// The screen's width over its height.
    float Aspect() const;
    /// Half the visible width and height, in world units.
    Vec2 HalfSize() const { return {_orthographicSize * Aspect(), _orthographicSize}; }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Starts on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 100;
};

}
