#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {

/// Rolls a wheel about its own x axis by the distance that it moves along another object's forward axis.
class RotateWheelBasedOnDistanceTraveled final : public Component, public IWireShapes {
public:
    void Describe(Fields& fields) override;
    void DrawWireShapes(WireShapes& shapes) const override;

private:
    void Start() override;
    void Update() override;

    float _wheelRadius = 0;
    Ref<SceneObject> _forwardVectorSource;
    Vec3 _lastFramePosition;
};

}
