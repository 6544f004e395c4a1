/*
 * Lets code reach the camera without depending on the component that holds it.
 */
#pragma once

#include "Engine/Rendering/Camera.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Camerawork {

/// Hands out the gameplay camera.
class ICameraProvider {
public:
    virtual ~ICameraProvider() = default;

    virtual Engine::Camera& Camera() const = 0;
};

}
