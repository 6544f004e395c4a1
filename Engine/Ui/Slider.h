#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Image;

/// A value in a range, shown as the fill amount of an image.
///
///     Slider: {fill: Fill, min: 0, max: 1, value: 1}
class Slider final : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);

private:
    void Awake() override;

    Ref<Image> _fill;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}
