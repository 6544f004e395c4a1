#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ConfiguredEvent.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Utils {

/// Invokes one event when it starts on a landscape screen and another on any other.
class GenericStartActionForDifferentScreens final : public Component {
public:
    void Describe(Fields& fields) override;

    ConfiguredEvent OnStartWide;
    ConfiguredEvent OnStartThin;

private:
    void Start() override;
};

}
