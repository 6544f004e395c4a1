/*
 * Moves the camera towards a target each LateUpdate, then sets the visible area and the far plane.
 * Shake tweens only store an offset, which Follow adds after smoothing. Zoom goes through the
 * scaler's CameraSize, which is overwritten here every frame.
 */
#include "Game/Scripts/Camerawork/CameraFollowWithOffset.h"

#include "Engine/Core/Clock.h"
#include "Engine/Platform/Device.h"

namespace Game::Scripts::Camerawork {

namespace {

constexpr float MinDepthRange = 4;

}

void CameraFollowWithOffset::Describe(Fields& fields)
{
    fields.Data("target", _target);
    fields.Data("offset", _offset);
    fields.Data("smoothTime", _smoothTime);
    fields.Data("lookAt", _lookAt);
    fields.Data("lookOffset", _lookOffset);
    fields.Data("lookDamping", _lookDamping);
    fields.Data("followInLocalSpace", _followInLocalSpace);
    fields.Required("cameraScaler", _cameraScaler);
    fields.Data("followOffsetShakeValue", _followOffsetShakeValue);
}

void CameraFollowWithOffset::Initialize()
{
    _camera = GetComponent<Engine::Camera>();
}

Vec3 CameraFollowWithOffset::GetTargetPosition() const
{
    if (!_target)
        return Position();
    // In local space the offset is carried through the target's transform and turns with it;
    // otherwise it keeps its world direction.
    const Vec3 offset = _offset + _followOffsetShakeValue;
    return _followInLocalSpace ? _target->TransformPoint(offset) : _target->Position() + offset;
}

void CameraFollowWithOffset::SnapToDesiredPosition()
{
    Object().SetPosition(GetTargetPosition());
}

void CameraFollowWithOffset::SnapToDesiredRotation()
{
    if (_target)
        Object().SetRotation(DesiredRotation());
}

TweenHandle CameraFollowWithOffset::Shake(float amplitude, float time, int frequency)
{
    // Only Follow reads this offset, so a shake shows only while there is a target.
    return Engine::Shake(*this, {}, Vec3(amplitude), time, frequency, [this](Vec3 offset) { _shakeOffset = offset; });
}

TweenHandle CameraFollowWithOffset::Shake(const CameraShakeSettings& settings)
{
    return settings.Shake ? Shake(settings.Amplitude, settings.Time, settings.Frequency) : TweenHandle();
}

void CameraFollowWithOffset::LateUpdate()
{
    if (_target)
        Follow();
    // A zoom of 0.25 on an ideal area of 40 gives 30.
    _cameraScaler->CameraSize = _cameraScaler->IdealCameraArea() * (1 - Clamp01(NormalizedZoom));
    FitFarPlane();
}

void CameraFollowWithOffset::Follow()
{
    const Vec3 smoothed = SmoothDamp(Position(), GetTargetPosition(), _currentVelocity, _smoothTime, Time::Delta());
    Object().SetPosition(smoothed + _shakeOffset);
    if (_lookAt)
        Object().SetRotation(RotateTowards(Rotation(), DesiredRotation(), _lookDamping));
}

void CameraFollowWithOffset::FitFarPlane()
{
    const Vec2 screen = Service<Device>().ScreenSize();
    const Ray top = _camera->ScreenPointToRay({screen.x / 2, screen.y - 1});
    // The distance along the ray to the plane y = 0: from a height of 20 with a slope of -0.5 it
    // is 40. A level ray gives 0 and a rising one a negative value, and both fall back to the
    // minimum range.
    const float toGround = top.direction.y == 0 ? 0 : -top.origin.y / top.direction.y;
    _camera->SetFarClipPlane(_camera->NearClipPlane() + std::max(MinDepthRange, toGround));
}

// Needs a target; callers check for one first.
Quat CameraFollowWithOffset::DesiredRotation() const
{
    return LookRotation(Normalized(_target->Position() + _lookOffset - Position()));
}

}
