#include "Game/Scripts/Utils/UserInterface/UIButton.h"

#include "Engine/Async/Wait.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/UiSystem.h"

namespace Game::Scripts::Utils::UserInterface {

void UIButton::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Data("keyCode", _keyCode);
    fields.Data("clickAnimationScale", _clickAnimationScale);
    fields.Key("clickClipKey", _clickClipKey, "sound");
}

bool UIButton::IsPointerOver() const
{
    return !Service<Device>().IsMobile() && Transform().ContainsScreenPoint(Service<Input>().MousePosition());
}

void UIButton::OnPointerDown(const PointerEvent&)
{
    _isPressed = true;
    _wasPressedThisFrame = true;
    _tween.Stop();
    _tween = _clickAnimationScale.ActivateAnimation(*this, [this](Vec3 scale) { Object().SetLocalScale(scale); });
    ClickSoundRequest.Raise(_clickClipKey);
    ResetPressedThisFrame().Detach();
}

void UIButton::OnPointerClick(const PointerEvent&)
{
    // A copy, because the action may replace itself.
    if (const auto callback = _callback)
        callback();
}

void UIButton::OnPointerUp(const PointerEvent&)
{
    _isPressed = false;
    _tween.Stop();
    _tween = _clickAnimationScale.DeactivateAnimation(*this, [this](Vec3 scale) { Object().SetLocalScale(scale); });
}

void UIButton::OnEnable()
{
    // Hidden under a held key, it has missed the release and is still shrunk.
    if (std::exchange(_isHeldByKey, false))
        OnPointerUp({});
    _isPressed = false;
    _wasPressedThisFrame = false;
}

void UIButton::Update()
{
    if (!_keyCode)
        return;
    const Input& input = Service<Input>();
    UiSystem& ui = Service<UiSystem>();
    if (input.KeyDown(*_keyCode) && ui.CanBeClicked(Object())) {
        _isHeldByKey = true;
        OnPointerDown({});
    } else if (_isHeldByKey && !input.KeyHeld(*_keyCode)) {
        _isHeldByKey = false;
        OnPointerUp({});
        if (!input.FocusLost() && ui.CanBeClicked(Object()))
            OnPointerClick({});
    }
}

Task<> UIButton::ResetPressedThisFrame()
{
    co_await EndOfFrame();
    co_await EndOfFrame();
    _wasPressedThisFrame = false;
}

}
