#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Game.h"

namespace Game::Scripts::Effects {
class IHapticConfiguration;
}

namespace Game::Scripts::Integrations::PlatformCalls {
class IPlatformCalls;
}

namespace Game::Scripts::Sounds {
class ISoundConfiguration;
class ISoundPlayer;
}

namespace Game::Scripts::Utils {
class FullscreenInteraction;
}

namespace Game::Scripts::Utils::UserInterface {
class UIButton;
class UIPanel;
class UIToggleImage;
}

namespace Game::Scripts::Settings {

/// The gear button of the gameplay screen and the panel that it opens, with the switches for sound and vibration.
/// The run pauses while the panel is open.
class GameSettings final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsShowing() const { return _isShowing; }
    UIButton& CloseButton() const { return *_closeButton; }

    /// Does nothing while the modal lock is held.
    void Show();
    /// Does nothing while the panel is closed.
    void Hide();
    void ToggleSound();
    void ToggleVibration();

private:
    void Start() override;
    void RefreshPictures();

    FullscreenInteraction* _fullscreenInteraction = nullptr;
    ISoundConfiguration* _soundConfiguration = nullptr;
    ISoundPlayer* _soundPlayer = nullptr;
    IHapticConfiguration* _hapticConfiguration = nullptr;
    IPlatformCalls* _platformCalls = nullptr;

    Ref<UIPanel> _settingsPanel;
    Ref<UIButton> _soundToggleButton;
    Ref<UIButton> _vibrationToggleButton;
    Ref<UIButton> _closeButton;
    Ref<UIButton> _openButton;
    Ref<UIToggleImage> _soundToggleImage;
    Ref<UIToggleImage> _vibrationToggleImage;

    bool _isShowing = false;
};

}
