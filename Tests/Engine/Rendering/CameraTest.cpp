/*
 * Checks an orthographic camera's conversions against points worked out by hand, and which camera
 * is current as cameras are enabled, disabled and destroyed.
 */
#include "Engine/Rendering/Camera.h"

#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsBetweenTheWorldAndTheScreen)
{
    const Camera& camera = *Create(R"(
position: [1, 10, 2]
rotation: [90, 0, 0]
components: {Camera: {orthographicSize: 16, nearClipPlane: 1}}
)")
                                .GetComponent<Camera>();

    // The view is 18 wide and 32 high around (1, 2), so x 10 is the right edge and z -6 is 0.5 - 8
    // / 32 = 0.25 up. The third number is the depth below the camera.
    EXPECT_LT(Distance(camera.WorldToViewportPoint({10, 0, -6}), {1, 0.25f, 10}), 1e-4f);
    EXPECT_LT(Distance(camera.WorldToScreenPoint({1, 4, 18}), {270, 960, 6}), 1e-2f);
    const Ray ray = camera.ScreenPointToRay({0, 960});
    EXPECT_LT(Distance(ray.origin, {-8, 9, 18}), 1e-4f);
    EXPECT_LT(Distance(ray.direction, -Axis::Up), 1e-4f);
}

TEST_F(CameraTest, TheOneEnabledLastDraws)
{
    EXPECT_EQ(Camera::Current(), nullptr);
    Camera* first = Create("components: {Camera: {}}").GetComponent<Camera>();
    Camera* second = Create("components: {Camera: {}}").GetComponent<Camera>();
    for (Camera* camera : {second, first, first, second, first}) {
        camera->SetEnabled(false);
        camera->SetEnabled(true);
        EXPECT_EQ(Camera::Current(), camera);
    }
    // The current camera goes, and the one enabled before it takes over.
    first->Object().Destroy();
    EXPECT_EQ(Camera::Current(), second);
}

}
}
