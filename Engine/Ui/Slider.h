#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Image;

/// A value from 0 to 1, shown as the fill amount of an image.
///
///     Slider: {fill: Fill, value: 1}
class Slider final : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);

private:
    void Awake() override;

    Ref<Image> _fill;
    float _value = 0;
};

}
