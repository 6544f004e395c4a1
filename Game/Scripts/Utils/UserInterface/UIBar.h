#pragma once

#include "Engine/Ui/Slider.h"
#include "Game/Scripts/Utils/UserInterface/UIElement.h"

namespace Game::Scripts::Utils::UserInterface {

/// A value shown by a slider: the one on its own object unless `slider` names another.
class UIBar : public UIElement {
public:
    void Describe(Fields& fields) override;

    float Value() const;
    virtual void SetValue(float value);

private:
    Slider& MainSlider() const;

    mutable Ref<Slider> _slider;
};

}
