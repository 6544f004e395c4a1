/*
 * Slides two bars in and out with one shared tween, while the awaiting caller is held by a
 * separate delay of the same length.
 */
#include "Game/Scripts/Camerawork/Letterbox.h"

#include "Engine/Async/Wait.h"

namespace Game::Scripts::Camerawork {

void Letterbox::Describe(Fields& fields)
{
    UIPanel::Describe(fields);
    fields.Required("upper", _upper);
    fields.Required("lower", _lower);
}

Task<> Letterbox::ShowLetterbox(float time)
{
    CancelAnimations();
    _isDisplayed = true;
    Show().Detach();
    _upper->Show().Detach();
    _lower->Show().Detach();
    Slide(1, 0, time);
    co_await Delay(time);
}

Task<> Letterbox::HideLetterbox(float time)
{
    CancelAnimations();
    _isDisplayed = false;
    Slide(0, 1, time);

    const bool atOnce = time == 0;
    if (!atOnce)
        co_await Delay(time);
    // A show may have begun during the delay, and hiding now would remove its bars.
    if (_isDisplayed)
        co_return;
    _upper->Hide(atOnce).Detach();
    _lower->Hide(atOnce).Detach();
    Hide(atOnce).Detach();
}

void Letterbox::Slide(float from, float to, float time)
{
    // Two running slides would both write the bars' positions.
    _slide.Stop();
    _slide = Tween(from, to, time).Play(*this, [this](float out) {
        RectTransform& upper = _upper->Transform();
        RectTransform& lower = _lower->Transform();
        // At 1 a bar 100 units high is moved by its whole height, the upper one to 100 and the
        // lower one to -100.
        upper.SetAnchoredPosition({upper.AnchoredPosition().x, out * upper.Size().y});
        lower.SetAnchoredPosition({lower.AnchoredPosition().x, -out * lower.Size().y});
    });
}

}
