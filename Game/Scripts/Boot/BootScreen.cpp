/*
 * Plays a timed boot sequence as one detached coroutine, begun in Start. The bar follows a tween
 * and does not measure any loading.
 */
#include "Game/Scripts/Boot/BootScreen.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/Scene.h"
#include "Game/Scripts/Integrations/PlatformCalls/IPlatformCalls.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"

namespace Game::Scripts::Boot {

namespace {

constexpr float FillTime = 0.5f;
constexpr float LingerTime = 1;

}

void BootScreen::Describe(Fields& fields)
{
    fields.Inject(_platformCalls);
    fields.Required("loadingBar", _loadingBar);
    fields.Required("playButton", _playButton);
}

void BootScreen::Start()
{
    PlayStartingSequence().Detach();
}

Task<> BootScreen::PlayStartingSequence()
{
    _loadingBar->Hide(true).Detach();
    _loadingBar->SetValue(0);
    _playButton->Hide(true).Detach();

    // Each step is awaited, so the bar is full before it hides, and the platform is told only
    // after that. The scene changes a further second later.
    co_await _loadingBar->Show();
    co_await Tween(0.0f, 1.0f, FillTime).Play(*this, [this](float value) { _loadingBar->SetValue(value); });
    co_await _loadingBar->Hide();

    _platformCalls->Call(EPlatformCall::GameLoadingFinished);
    co_await Delay(LingerTime);
    Service<Scene>().Load("Gameplay");
}

}
