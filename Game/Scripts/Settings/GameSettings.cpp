/*
 * Opens and closes the settings panel and switches sound and vibration. Start connects the buttons
 * to these actions. While the panel is open, gameplay sound is lowered, a fullscreen interaction
 * is held and the platform has been told that gameplay stopped; Hide undoes all three. The on and
 * off states live in the two configurations, and the pictures only mirror them.
 */
#include "Game/Scripts/Settings/GameSettings.h"

#include "Engine/Platform/Device.h"
#include "Game/Scripts/Effects/IHapticConfiguration.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Sounds/ISoundConfiguration.h"
#include "Game/Scripts/Sounds/ISoundPlayer.h"
#include "Game/Scripts/Utils/FullscreenInteraction.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"
#include "Game/Scripts/Utils/UserInterface/UIToggleImage.h"

namespace Game::Scripts::Settings {

namespace {

constexpr float DuckedVolume = 0.3f;

void Switch(UIToggleImage& picture, bool on)
{
    if (on)
        picture.ToggleOn();
    else
        picture.ToggleOff();
}

}

void GameSettings::Describe(Fields& fields)
{
    fields.Inject(_fullscreenInteraction);
    fields.Inject(_soundConfiguration);
    fields.Inject(_soundPlayer);
    fields.Inject(_hapticConfiguration);
    fields.Inject(_platformCalls);
    fields.Required("settingsPanel", _settingsPanel);
    fields.Required("soundToggleButton", _soundToggleButton);
    fields.Required("vibrationToggleButton", _vibrationToggleButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("openButton", _openButton);
    fields.Required("soundToggleImage", _soundToggleImage);
    fields.Required("vibrationToggleImage", _vibrationToggleImage);
}

void GameSettings::Show()
{
    // Checked before anything changes, so a refused Show leaves nothing for Hide to undo.
    if (_fullscreenInteraction->IsInteracting())
        return;
    _isShowing = true;
    _soundPlayer->AdjustVolume(ESoundSource::Gameplay, DuckedVolume);
    _fullscreenInteraction->BeginInteraction("Settings");
    // The panel's tasks are detached and may still be running from an earlier Hide, so they are
    // cancelled before a new one starts.
    _settingsPanel->CancelAnimations();
    _settingsPanel->Show().Detach();
    _platformCalls->Call(EPlatformCall::GameplayStop);
    RefreshPictures();
}

void GameSettings::Hide()
{
    // Reads and clears the flag in one step. A second Hide, or one without a Show, stops here and
    // cannot end an interaction that this panel did not begin.
    if (!std::exchange(_isShowing, false))
        return;
    _settingsPanel->CancelAnimations();
    _settingsPanel->Hide().Detach();
    _fullscreenInteraction->EndInteraction();
    // Sets full volume and not a remembered level.
    _soundPlayer->AdjustVolume(ESoundSource::Gameplay, 1);
    _platformCalls->Call(EPlatformCall::GameplayStart);
}

void GameSettings::ToggleSound()
{
    _soundConfiguration->ToggleSound(!_soundConfiguration->IsSoundEnabled());
    RefreshPictures();
}

void GameSettings::ToggleVibration()
{
    _hapticConfiguration->ToggleHaptics(!_hapticConfiguration->IsHapticsEnabled());
    RefreshPictures();
}

void GameSettings::Start()
{
    _openButton->SetCallback([this] { Show(); });
    _closeButton->SetCallback([this] { Hide(); });
    _soundToggleButton->SetCallback([this] { ToggleSound(); });
    _vibrationToggleButton->SetCallback([this] { ToggleVibration(); });
    // Decided once, at the start, from whether haptics are supported.
    _vibrationToggleButton->Show(_hapticConfiguration->IsSupported(), true).Detach();
}

// Reads both states afresh instead of flipping the pictures, so they stay right even if a setting
// changed while the panel was closed.
void GameSettings::RefreshPictures()
{
    Switch(*_soundToggleImage, _soundConfiguration->IsSoundEnabled());
    Switch(*_vibrationToggleImage, _hapticConfiguration->IsHapticsEnabled());
}

}
