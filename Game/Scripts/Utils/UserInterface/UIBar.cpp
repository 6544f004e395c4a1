/*
 * Passes values straight to a slider and keeps no copy, so reading gives what the slider holds
 * now.
 */
#include "Game/Scripts/Utils/UserInterface/UIBar.h"

#include "Game/Scripts/Utils/UserInterface/NamedOrOwn.h"

namespace Game::Scripts::Utils::UserInterface {

void UIBar::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Data("slider", _slider);
}

float UIBar::Value() const
{
    return MainSlider().Value();
}

void UIBar::SetValue(float value)
{
    MainSlider().SetValue(value);
}

// Looked up on first use and kept in the mutable _slider.
Slider& UIBar::MainSlider() const
{
    return NamedOrOwn(_slider, *this);
}

}
