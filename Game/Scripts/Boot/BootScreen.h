#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Integrations::PlatformCalls {
class IPlatformCalls;
}

namespace Game::Scripts::Utils::UserInterface {
class UIBar;
class UIButton;
}

namespace Game::Scripts::Boot {

/// The first screen: fills a loading bar, reports that loading has finished and moves on to the game.
class BootScreen final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    Task<> PlayStartingSequence();

    IPlatformCalls* _platformCalls = nullptr;
    Ref<UIBar> _loadingBar;
    Ref<UIButton> _playButton;
};

}
