#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// Deactivates its object on the kind of device that it is not meant for.
class PlatformSpecificObject final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    bool _enableOnMobilePlatform = true;
    bool _enableOnDesktopPlatform = true;
};

}
