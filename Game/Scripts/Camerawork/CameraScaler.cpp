/*
 * Converts between an area and an orthographic size, which is half the visible height. Others
 * write CameraSize, and Update applies it to the camera.
 */
#include "Game/Scripts/Camerawork/CameraScaler.h"

#include "Engine/Scene/Fields.h"

namespace Game::Scripts::Camerawork {

namespace {

constexpr float AreaWithoutScreen = 30;
constexpr float MinOrthographicSize = 1;

}

void CameraScaler::Describe(Fields& fields)
{
    fields.Required("camera", _camera);
    fields.Required("desiredCameraAreaMobile", _desiredCameraAreaMobile);
    fields.Required("desiredCameraAreaDesktop", _desiredCameraAreaDesktop);
    fields.Check(_desiredCameraAreaMobile > 0, "desiredCameraAreaMobile", "more than 0");
    fields.Check(_desiredCameraAreaDesktop > 0, "desiredCameraAreaDesktop", "more than 0");
}

float CameraScaler::IdealCameraArea() const
{
    if (GetAspect() == 0)
        return AreaWithoutScreen;
    // A square screen counts as upright.
    return GetAspect() > 1 ? _desiredCameraAreaDesktop : _desiredCameraAreaMobile;
}

void CameraScaler::SetCameraSize(float area)
{
    // Half height times half width is size * size * aspect, so an area of 50 at an aspect of 2
    // gives 5. An area of 0 gives the minimum size.
    _camera->SetOrthographicSize(std::max(MinOrthographicSize, std::sqrt(area / GetAspect())));
}

float CameraScaler::GetCameraSize() const
{
    return _camera->OrthographicSize() * _camera->OrthographicSize() * GetAspect();
}

void CameraScaler::Awake()
{
    // The first frame is drawn before anyone has asked for an area.
    CameraSize = IdealCameraArea();
    SetCameraSize(CameraSize);
}

void CameraScaler::Update()
{
    SetCameraSize(CameraSize);
}

}
