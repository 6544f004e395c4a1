/*
 * Shows and hides an object around its animation and, if data asks for it, swaps between two
 * placements as the screen changes shape. Show activates before it animates and Hide deactivates
 * afterwards, so the tweens run on an active object. Both pass on the token of _cts.
 */
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

#include "Engine/Async/Wait.h"
#include "Engine/Platform/Device.h"

namespace Game::Scripts::Utils::UserInterface {

void UIElement::Describe(Fields& fields)
{
    fields.Data("useCustomRectForDesktop", _useCustomRectForDesktop);
    fields.Data("desktopRect", _desktopRect);
    fields.Data("desktopLocalScale", _desktopLocalScale);
    fields.Data("animation", _uiElementAnimation);
}

Task<> UIElement::Show(bool skipAnimation)
{
    Object().SetActive(true);
    if (!skipAnimation)
        co_await _uiElementAnimation.ActivateAnimation(*this, _cts.Token());
}

Task<> UIElement::Hide(bool skipAnimation)
{
    if (!skipAnimation)
        co_await _uiElementAnimation.DeactivateAnimation(*this, _cts.Token());
    // A cancelled animation leaves by exception, so the object then stays active.
    Object().SetActive(false);
}

// Both arguments are needed here: Show(false) picks the other overload and shows with animation.
Task<> UIElement::Show(bool show, bool skipAnimation)
{
    return show ? Show(skipAnimation) : Hide(skipAnimation);
}

void UIElement::CancelAnimations()
{
    _cts.Cancel();
    // A cancelled source stays cancelled, so later animations need a new one.
    _cts = CancellationSource();
}

void UIElement::SetDesktopRect()
{
    _desktopRect = {Transform().AnchoredPosition(), Transform().Size()};
    _desktopLocalScale = Object().LocalScale();
}

void UIElement::PreviewDesktopRect()
{
    Transform().SetAnchoredPosition(_desktopRect.position);
    Transform().SetSize(_desktopRect.size);
    Object().SetLocalScale(_desktopLocalScale);
}

void UIElement::Awake()
{
    if (_useCustomRectForDesktop)
        FollowScreenShape().Detach();
}

Task<> UIElement::FollowScreenShape()
{
    const auto isLandscape = [] { return Service<Device>().Aspect() > 1; };
    // The placement found at Awake is what returns whenever the aspect falls to 1 or below; later
    // moves in portrait are not remembered.
    const Rect phoneRect{Transform().AnchoredPosition(), Transform().Size()};
    const Vec3 phoneScale = Object().LocalScale();
    while (true) {
        if (!isLandscape())
            co_await WaitUntil(isLandscape);
        PreviewDesktopRect();
        co_await WaitUntil([&] { return !isLandscape(); });
        Transform().SetAnchoredPosition(phoneRect.position);
        Transform().SetSize(phoneRect.size);
        Object().SetLocalScale(phoneScale);
    }
}

}
