/*
 * Keeps a value within 0 to 1 and shows it through the fill image.
 */
#include "Engine/Ui/Slider.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Ui/Image.h"

namespace Engine {

void Slider::Describe(Fields& fields)
{
    fields.Required("fill", _fill);
    fields.Data("value", _value);
}

void Slider::SetValue(float value)
{
    // NaN has no place in the range and counts as 0.
    _value = std::isnan(value) ? 0 : Clamp01(value);
    if (_fill)
        _fill->SetFillAmount(_value);
}

void Slider::Awake()
{
    // Brings the value from the data into range and onto the image.
    SetValue(_value);
}

}
