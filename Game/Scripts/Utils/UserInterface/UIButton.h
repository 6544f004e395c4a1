#pragma once

#include "Engine/Input/Key.h"
#include "Engine/Ui/IPointerHandler.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"
#include <functional>
#include <optional>
#include <string>

namespace Game::Scripts::Utils::UserInterface {

/// A button that shrinks while held, asks for a click sound and runs one action. A key (`keyCode` in data) drives it
/// too, whenever a pointer could. A pointer's press that begins while a window above it ignores presses (UIPressGuard)
/// does nothing, not even when it is released later; a key is never held back.
class UIButton : public UIElement, public IPointerHandler {
public:
    /// Raised with the clip key on every press of any button.
    static inline Event<const std::string&> ClickSoundRequest;

    void Describe(Fields& fields) override;

    /// Replaces the click action.
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }

    bool IsPressed() const { return _isPressed; }
    /// In the frame of the press and the next.
    bool WasPressedThisFrame() const { return _wasPressedThisFrame; }
    /// Whether the mouse lies in its rectangle; never on a phone.
    bool IsPointerOver() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Press();
    void Release();
    void Click();
    bool IsUnderFreshWindow() const;
    Task<> ResetPressedThisFrame();

    bool _isPressed = false;
    bool _wasPressedThisFrame = false;
    bool _isHeldByKey = false;
    bool _ignoresPointerPress = false; ///< The pointer's current or last press came too soon.
    std::optional<EKey> _keyCode;
    AnimationDescription<Vec3> _clickAnimationScale = AnimationDescription<Vec3>::DefaultClickScaleAnimation();
    std::string _clickClipKey = "ui_click";
    TweenHandle _tween;
    std::function<void()> _callback;
};

}
