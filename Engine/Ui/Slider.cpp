#include "Engine/Ui/Slider.h"

#include "Engine/Assets/Fields.h"
#include "Engine/Ui/Image.h"

namespace Engine {

void Slider::Describe(Fields& fields)
{
    fields.Required("fill", _fill);
    fields.Data("min", _min);
    fields.Data("max", _max);
    fields.Data("value", _value);
    fields.Check(_max > _min, "max", "more than min");
}

void Slider::SetValue(float value)
{
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    if (_fill)
        _fill->SetFillAmount((_value - _min) / (_max - _min));
}

void Slider::Awake()
{
    SetValue(_value);
}

}
