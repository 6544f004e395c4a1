#pragma once

#include "Game/Scripts/Utils/UserInterface/UIImage.h"

namespace Game::Scripts::Utils::UserInterface {

/// A picture with an `on` and an `off` sprite.
class UIToggleImage : public UIImage {
public:
    void Describe(Fields& fields) override;

    void ToggleOn();
    void ToggleOff();
    bool IsOn() const { return _isOn; }
    bool IsOff() const { return !_isOn; }

private:
    const Sprite* _on = nullptr;
    const Sprite* _off = nullptr;
    bool _isOn = false;
};

}
