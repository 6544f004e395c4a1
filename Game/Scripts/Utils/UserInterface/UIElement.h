#pragma once

#include "Game/Scripts/Utils/UserInterface/UIElementAnimation.h"

namespace Game::Scripts::Utils::UserInterface {

/// The base of every widget. Shown means that its object is active. Show and Hide never cancel one another: to
/// reverse one that may still run, call CancelAnimations first.
///
/// A subclass that overrides Describe or Awake calls this one's first.
class UIElement : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> Show(bool skipAnimation = false);
    Task<> Hide(bool skipAnimation = false);
    Task<> Show(bool show, bool skipAnimation);
    /// Running shows and hides end as cancelled, and leave everything where it is.
    void CancelAnimations();

    RectTransform& Transform() const { return RectTransform::Of(Object()); }

    /// Takes the current placement as the one for landscape screens.
    void SetDesktopRect();
    void PreviewDesktopRect();

protected:
    void Awake() override;

private:
    Task<> FollowScreenShape();

    bool _useCustomRectForDesktop = false;
    Rect _desktopRect; ///< Anchored position and size.
    Vec3 _desktopLocalScale{1};
    UIElementAnimation _uiElementAnimation; ///< `animation` in data.
    CancellationSource _cts;
};

}
