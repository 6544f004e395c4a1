#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIBar.h"
#include "Game/Scripts/Utils/UserInterface/UIButton.h"
#include "Game/Scripts/Utils/UserInterface/UIText.h"

namespace Game::Scripts::Gameplay::Story {

/// The hold-to-skip control of the long cutscenes: holding fills a bar, and a full bar raises SkipRequested.
class CutsceneSkipInterface final : public UIElement {
public:
    void Describe(Fields& fields) override;

    /// Appears after `delay` seconds, whatever happens meanwhile, and completes once it is hidden again.
    Task<> Show(float delay);
    /// At once; also clears SkipRequested.
    void Hide();
    Task<> Hide(bool skipAnimation) { return UIElement::Hide(skipAnimation); }
    /// Hides it and drops every Show that is still waiting.
    void Reset();

    bool SkipRequested = false;

private:
    void ShowProgress(float progress);

    Ref<UIBar> _progressBar;
    Ref<UIText> _text;
    Ref<UIButton> _interactiveZone;
    CancellationSource _showCts;
};

}
