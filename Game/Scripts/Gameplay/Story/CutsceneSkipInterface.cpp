/*
 * Offers a cutscene skip by holding a zone on the screen. Show waits, appears, then each frame
 * turns the zone's pressed state into progress until the object goes inactive. It only raises
 * SkipRequested; its user has to poll that flag and call Hide, which clears it.
 */
#include "Game/Scripts/Gameplay/Story/CutsceneSkipInterface.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Clock.h"

namespace Game::Scripts::Gameplay::Story {

namespace {

// Shares of the bar a second.
constexpr float FillSpeed = 0.5f;
constexpr float DrainSpeed = 2;

}

void CutsceneSkipInterface::Describe(Fields& fields)
{
    UIElement::Describe(fields);
    fields.Required("progressBar", _progressBar);
    fields.Required("text", _text);
    fields.Required("interactiveZone", _interactiveZone);
}

Task<> CutsceneSkipInterface::Show(float delay)
{
    const CancellationToken token = _showCts.Token();
    SkipRequested = false;
    co_await Delay(delay, token);

    co_await UIElement::Show();
    _text->Show().Detach();
    _progressBar->Hide(true).Detach();

    float progress = 0;
    while (Object().IsActive()) {
        // Holding from empty takes two seconds to reach 1, and letting go at 1 takes half a second
        // to drain. The clamp yields exactly 1, so the equality test below is reliable.
        progress = Clamp01(progress + (_interactiveZone->IsPressed() ? FillSpeed : -DrainSpeed) * Time::Delta());
        if (progress == 1)
            SkipRequested = true;
        else
            ShowProgress(progress);
        co_await NextFrame(token);
    }
}

void CutsceneSkipInterface::Hide()
{
    Hide(true).Detach();
    SkipRequested = false;
}

void CutsceneSkipInterface::Reset()
{
    // A fresh source goes in before the old one is cancelled, so a later Show gets a live token.
    std::exchange(_showCts, CancellationSource()).Cancel();
    CancelAnimations();
    Hide();
}

void CutsceneSkipInterface::ShowProgress(float progress)
{
    _progressBar->Show(progress > 0, true).Detach();
    _progressBar->SetValue(progress);
}

}
