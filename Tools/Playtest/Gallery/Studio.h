#pragma once

#include "Engine/Runtime/Runtime.h"
#include "Tools/Playtest/Gallery/ContactSheet.h"

namespace Engine {
class Camera;
class Model;
class Text;
}

namespace Playtest {

/// A backdrop of the grass's colour, a camera and a caption, with which assets are photographed one at a time.
class Studio {
public:
    /// The runtime must have a display, and no scene loaded.
    explicit Studio(Engine::Runtime& runtime);

    /// Each from the game's camera, at the size it has on a phone, and close up.
    ContactSheet Models();
    /// A row of poses for each of a model's clips.
    ContactSheet Clips(const std::string& model);
    /// A row of moments for each effect.
    ContactSheet Effects();
    ContactSheet Icons();

private:
    /// `halfHeight` is how much of the world the picture shows above `target`.
    void Aim(Engine::Vec3 target, Engine::Quat rotation, float halfHeight);
    void AimCloseAt(const Engine::Model& model, float margin);
    Engine::Texture Take(std::string_view caption, int size);

    Engine::Runtime& _runtime;
    Engine::SceneObject& _set;
    Engine::Camera& _camera;
    Engine::Text& _caption;
};

}
