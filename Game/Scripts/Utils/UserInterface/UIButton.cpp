/*
 * Turns pointer events and an optional key into the same Press, Release and Click steps. A
 * pointer's press is judged once, on the way down, and the click and release that follow obey that
 * verdict. The key is polled in Update, which tracks its own hold and must itself ask whether the
 * button can be clicked. Both ways share one tween handle, so a release takes over from a press
 * still shrinking.
 */
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

#include "Engine/Async/Wait.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Device.h"
#include "Engine/Ui/UiSystem.h"
#include "Game/Scripts/Utils/UserInterface/UIPressGuard.h"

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
    _ignoresPointerPress = IsUnderFreshWindow();
    if (!_ignoresPointerPress)
        Press();
}

void UIButton::OnPointerClick(const PointerEvent&)
{
    if (!_ignoresPointerPress)
        Click();
}

void UIButton::OnPointerUp(const PointerEvent&)
{
    if (!_ignoresPointerPress)
        Release();
}

void UIButton::Press()
{
    _isPressed = true;
    _wasPressedThisFrame = true;
    _tween.Stop();
    _tween = _clickAnimationScale.ActivateAnimation(*this, [this](Vec3 scale) { Object().SetLocalScale(scale); });
    ClickSoundRequest.Raise(_clickClipKey);
    ResetPressedThisFrame().Detach();
}

void UIButton::Release()
{
    _isPressed = false;
    _tween.Stop();
    _tween = _clickAnimationScale.DeactivateAnimation(*this, [this](Vec3 scale) { Object().SetLocalScale(scale); });
}

void UIButton::Click()
{
    // A copy, because the action may replace itself.
    if (const auto callback = _callback)
        callback();
}

bool UIButton::IsUnderFreshWindow() const
{
    // Starts at the button's own object and goes up to the root; one guard that still ignores
    // presses is enough.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const UIPressGuard* guard = object->GetComponent<UIPressGuard>(); guard && guard->IgnoresPresses())
            return true;
    }
    return false;
}

void UIButton::OnEnable()
{
    // Hidden under a held key, it has missed the release and is still shrunk.
    if (std::exchange(_isHeldByKey, false))
        Release();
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
        Press();
    } else if (_isHeldByKey && !input.KeyHeld(*_keyCode)) {
        // The release needs no clickable button, so one that was covered meanwhile still grows
        // back; only its click is dropped.
        _isHeldByKey = false;
        Release();
        if (!input.FocusLost() && ui.CanBeClicked(Object()))
            Click();
    }
}

Task<> UIButton::ResetPressedThisFrame()
{
    // The first wait ends with the frame of the press, the second with the next, so code that
    // updates before the button still sees the flag.
    co_await EndOfFrame();
    co_await EndOfFrame();
    _wasPressedThisFrame = false;
}

}
