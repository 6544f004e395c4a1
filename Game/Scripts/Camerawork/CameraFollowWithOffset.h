#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Camerawork/CameraScaler.h"
#include "Game/Scripts/Camerawork/CameraShakeSettings.h"
#include "Game/Scripts/Camerawork/ICameraProvider.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Camerawork {

/// The gameplay camera: it follows a target from an offset with a damped spring, may turn to look at it, shakes and
/// zooms. It runs on the scaled clock, so it keeps moving while the game loop is paused.
class CameraFollowWithOffset final : public Component, public ICameraProvider {
public:
    void Describe(Fields& fields) override;

    /// Finds the camera on its own object.
    void Initialize();
    Engine::Camera& Camera() const override { return *_camera; }

    void SetTarget(Ref<SceneObject> target) { _target = target; }
    Ref<SceneObject> GetTarget() const { return _target; }
    void SetOffset(Vec3 offset) { _offset = offset; }
    Vec3 Offset() const { return _offset; }
    void ToggleLookAt(bool lookAt) { _lookAt = lookAt; }
    void SetFollowSpace(bool useLocal) { _followInLocalSpace = useLocal; }

    /// Where the camera is heading; without a target, where it is.
    Vec3 GetTargetPosition() const;
    void SnapToDesiredPosition();
    void SnapToDesiredRotation();

    /// The result may be awaited or ignored.
    TweenHandle Shake(float amplitude, float time, int frequency);
    TweenHandle Shake(const CameraShakeSettings& settings);

    float NormalizedZoom = 0; ///< From 0, the ideal area, to 1, the closest.

private:
    void LateUpdate() override;
    void Follow();
    void FitFarPlane();
    Quat DesiredRotation() const;

    Ref<Engine::Camera> _camera;
    Ref<SceneObject> _target;
    Vec3 _offset;
    Vec3 _shakeOffset;
    float _smoothTime = 0;
    bool _lookAt = false;
    Vec3 _lookOffset;
    float _lookDamping = 0; ///< The largest turn in a frame, in degrees.
    bool _followInLocalSpace = false;
    Ref<CameraScaler> _cameraScaler;
    Vec3 _followOffsetShakeValue;
    Vec3 _currentVelocity;
};

}
