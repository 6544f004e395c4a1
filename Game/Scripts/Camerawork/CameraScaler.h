#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Camerawork {

/// Sizes an orthographic camera so that it shows a given area on a screen of any shape. An area is a quarter of the
/// visible rectangle's, in square world units.
class CameraScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The phones' area on an upright screen, the desktops' on a wide one.
    float IdealCameraArea() const;
    void SetCameraSize(float area);
    float GetCameraSize() const;
    float GetAspect() const { return _camera->Aspect(); }

    float CameraSize = 0; ///< The area that is applied every frame.

private:
    void Awake() override;
    void Update() override;

    Ref<Camera> _camera;
    float _desiredCameraAreaMobile = 0;
    float _desiredCameraAreaDesktop = 0;
};

}
