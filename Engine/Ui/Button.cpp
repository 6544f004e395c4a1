/*
 * Tints the object's graphic as the pointer goes down and up, and raises Clicked only while
 * interactable.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Ui/Graphic.h"

namespace Engine {

namespace {

constexpr Color HeldTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color DisabledTint{0.55f, 0.55f, 0.55f, 0.7f};

}

void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    Tint(false);
}

void Button::OnPointerDown(const PointerEvent&)
{
    Tint(true);
}

void Button::OnPointerUp(const PointerEvent&)
{
    Tint(false);
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (_interactable)
        Clicked.Raise();
}

void Button::Tint(bool held)
{
    auto* graphic = GetComponent<Graphic>();
    if (!graphic)
        return;
    // Captured once, at the first tint, so that repeated presses multiply the original colour and
    // don't darken it further.
    if (!_restColor)
        _restColor = graphic->Color();
    graphic->SetColor(*_restColor * (!_interactable ? DisabledTint : held ? HeldTint : Colors::White));
}

}
