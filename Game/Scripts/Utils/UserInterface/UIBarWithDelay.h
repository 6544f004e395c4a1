#pragma once

#include "Game/Scripts/Utils/UserInterface/UIBar.h"

namespace Game::Scripts::Utils::UserInterface {

/// A bar with a second slider behind it, which trails every change.
class UIBarWithDelay : public UIBar {
public:
    void Describe(Fields& fields) override;

    void SetValue(float value) override;

private:
    Ref<Slider> _delayedBar;
    TweenHandle _handle;
};

}
