#pragma once

#include "Game/Scripts/Game.h"

namespace Game::Scripts::Gameplay::Units::Components::Attacks {

/// An attack object whose push its creator may replace.
class IPushPowerOverrideReceiver {
public:
    virtual ~IPushPowerOverrideReceiver() = default;

    virtual void OverridePushPower(float power) = 0;
};

}
