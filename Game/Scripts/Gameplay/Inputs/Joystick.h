#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}

namespace Game::Scripts::Gameplay::Inputs {

/// The floating joystick: a press anywhere off the UI puts it under the finger or mouse, a drag gives a direction,
/// and a release sends it back to its place at the bottom of the screen.
class Joystick final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Unit length or zero.
    Vec2 InputValue() const { return _inputValue; }
    /// Ends the gesture and returns to rest at once.
    void CancelInput();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ReadTouches();
    void ReadMouse();
    void BeginGesture(Vec2 screenPoint);
    void Steer(Vec2 screenPoint);
    void EndGesture();
    Vec2 ToCanvas(Vec2 screenPoint) const;
    Vec2 IdlePosition() const;

    Ref<RectTransform> _base;
    Ref<RectTransform> _stick;
    Ref<CanvasGroup> _joystickGroup;
    float _hiddenAlpha = 0.4f;

    Vec2 _inputValue;
    bool _isUsingJoystick = false;
    int _joystickFingerId = 0;
    Vec2 _stickVelocity;
    Vec2 _baseVelocity;
    float _alphaVelocity = 0;
};

}
