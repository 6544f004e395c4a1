/*
 * Sets the main slider at once and lets the delayed one catch up in a tween.
 */
#include "Game/Scripts/Utils/UserInterface/UIBarWithDelay.h"

namespace Game::Scripts::Utils::UserInterface {

namespace {

constexpr float TrailSeconds = 0.2f;

}

void UIBarWithDelay::Describe(Fields& fields)
{
    UIBar::Describe(fields);
    fields.Required("delayedBar", _delayedBar);
}

void UIBarWithDelay::SetValue(float value)
{
    UIBar::SetValue(value);
    // Two tweens must not drive the delayed bar. The new one starts from where the bar has got to,
    // so nothing jumps.
    _handle.Stop();
    _handle = Tween(_delayedBar->Value(), value, TrailSeconds).Play(*this, [this](float trailing) {
        _delayedBar->SetValue(trailing);
    });
}

}
