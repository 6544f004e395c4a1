#pragma once

#include "Game/Scripts/Game.h"
#include "Game/Scripts/Utils/UserInterface/UIPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Game::Scripts::Sounds {
class ISoundPlayer;
}

namespace Game::Scripts::Utils::UserInterface {
class UIImage;
class UIText;
}

namespace Game::Scripts::Gameplay::Story {

struct DialogueLine {
    void Describe(Fields& fields);

    const Sprite* Icon = nullptr;
    std::string Text; ///< Text key.
};

struct DialogueInfo {
    void Describe(Fields& fields);

    std::vector<DialogueLine> Lines;
};

/// Shows a dialogue line by line, each beside its speaker's portrait. A tap or Space goes on. The game loop
/// stands still for as long as the window's object is active.
class DialogueWindow final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Completes when the window is hidden again. While `cancel` holds, lines go on without a tap.
    Task<> ShowDialogue(DialogueInfo dialogue, std::function<bool()> cancel);
    void ShowLine(int line);

    int CurrentLine() const { return _currentLine; }

private:
    ISoundPlayer* _soundPlayer = nullptr;
    Ref<UIText> _text;
    Ref<UIImage> _icon;
    Ref<UIElement> _dialoguePanelBase;
    DialogueInfo _dialogue;
    int _currentLine = 0;
};

}
