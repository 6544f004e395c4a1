#pragma once

#include "Engine/Tween/Tween.h"
#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

namespace Game::Scripts::Camerawork {

/// The bars that slide in from the top and bottom of the screen during cutscenes. The latest call decides whether
/// they end up shown.
class Letterbox final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Changes at the start of a show or hide.
    bool IsDisplayed() const { return _isDisplayed; }

    Task<> ShowLetterbox(float time);
    Task<> HideLetterbox(float time);

private:
    /// 0 is on the screen, 1 just beyond its edges.
    void Slide(float from, float to, float time);

    bool _isDisplayed = false;
    Ref<UIElement> _upper;
    Ref<UIElement> _lower;
    TweenHandle _slide;
};

}
