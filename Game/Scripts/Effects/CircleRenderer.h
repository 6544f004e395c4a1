#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class LineRenderer;
}

namespace Game::Scripts::Effects {

/// A ring on the ground that grows in, shrinks out and can stay on an object.
class CircleRenderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Always from nothing, whatever its size is.
    void Show();
    void Hide();

    bool IsShown() const { return Approximately(Object().LocalScale().x, 1); }
    bool IsHidden() const { return Approximately(Object().LocalScale().x, 0); }
    bool IsAnimatingShow() const { return _growing && _scaleTweenHandle.IsActive(); }
    bool IsAnimatingHide() const { return !_growing && _scaleTweenHandle.IsActive(); }

    void SetCircleParams(float radius, int vertices);
    /// Stops following.
    void SetPosition(Vec3 position);
    void SetFollowTarget(Ref<SceneObject> target) { _followTarget = target; }

protected:
    void Paint(Color color);

    Color _initColor;
    Color _targetColor; ///< When shown.

private:
    void Awake() override;
    void LateUpdate() override;
    void Animate(float fromScale, float toScale, Color fromColor, Color toColor);
    void Rebuild();

    Ref<LineRenderer> _lineRenderer;
    float _radius = 1;
    int _vertices = 40;
    float _rotationSpeed = 0; ///< Degrees a second, while following.
    Ref<SceneObject> _followTarget;
    Vec3 _offsetFromFollowTarget;
    bool _hideOnAwake = false;
    float _animationTime = 0.3f;
    TweenHandle _scaleTweenHandle;
    TweenHandle _colorHandle;
    Color _targetColorTransparent; ///< When hidden.
    bool _growing = false;
};

}
