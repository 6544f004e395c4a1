#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Rendering/WireShapes.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class ClipPlayer;
class ObjectClip;
}

namespace Game::Scripts::Gameplay::Maps {

/// One area of the map. It is open while its body is active.
class MapPart final : public Component, public IWireShapes {
public:
    void Describe(Fields& fields) override;

    SceneObject& Body() const { return *_body; }
    /// What the camera looks at while the area opens.
    SceneObject& AnimationZoomTarget() const { return *_animationZoomTarget; }
    bool IsActive() const { return _body->IsActiveSelf(); }

    Task<> ActivatePartWithAnimation();
    void ActivatePartInstant();

    Engine::Bounds Bounds;

private:
    void Awake() override;
    void DrawWireShapes(WireShapes& shapes) const override;
    void PlayClip();

    Ref<SceneObject> _animationZoomTarget;
    const ObjectClip* _clip = nullptr;
    Ref<ClipPlayer> _animation;
    Ref<SceneObject> _body;
    bool _disableBodyOnAwake = false;
};

}
